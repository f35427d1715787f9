/*
 * Taps the accept button whenever there is one that can be touched, then steps a frame, reporting
 * no progress.
 */
#include "autoplay/LogoPlayer.h"

#include "drive/Driver.h"
#include "services/logo/LogoWindows.h"

namespace wisp {

ScenePlayer::Turn LogoPlayer::TakeTurn() {
    if (const ButtonAccept* button = _driver.Find<ButtonAccept>())
        if (const auto touchable = _driver.FindTouchable(button->GetObject()))
            _driver.Tap(touchable->point);
    _driver.Step();
    return {};
}

} // namespace wisp
