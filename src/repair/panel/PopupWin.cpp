/*
 * Runs the win popup: its music, then its parts springing up in a fixed order. OnShow starts both
 * and reports back through its callback without waiting for the animation. Appear ends by enabling
 * the close button and leaving it to pulse.
 */
#include "repair/panel/PopupWin.h"

#include "engine/core/Core.h"
#include "engine/input/Collider.h"
#include "framework/neighbours/ICrosspromoIconButton.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/ui/popups/PopupManager.h"

namespace wisp {
namespace {

constexpr std::string_view MusicTag = "music";
constexpr float LoweredMusic = 0.1f;
constexpr float MusicReturnSeconds = 0.5f;
constexpr float CharacterY = 0.84f;

} // namespace

WISP_COMPONENT(PopupWin);

void PopupWin::Describe(Fields& fields) {
    PopupScreenWindow::Describe(fields);
    fields.Authored("crosspromoIconButton", _crosspromoIconButton)
        .Required("bg", _bg)
        .Required("char", _char);
    fields.Authored("starsLong", _starsLong).Authored("starsSmall", _starsSmall);
    fields.Required("closeButtonCollider", _closeButtonCollider)
        .Authored("scale", _scale)
        .Authored("time", _time);
    fields.Authored("winSound", _winSound);
}

void PopupWin::OnShow(Callback<> callback) {
    if (_crosspromoIconButton)
        _crosspromoIconButton->CheckForShow();
    if (_isShowSound)
        PlayWinMusic();
    callback();
    Start(Appear());
}

void PopupWin::PlayWinMusic() {
    // Drops the music at once, and the callback below brings it back to full volume over half a
    // second. It captures the sound manager rather than this popup.
    _soundManager->ChangeSoundVolume(SoundKeyType::tag, MusicTag, LoweredMusic, 0);
    const auto restoreMusic = [sounds = _soundManager] {
        sounds->ChangeSoundVolume(SoundKeyType::tag, MusicTag, 1, MusicReturnSeconds);
    };
    // The popup may be gone by the time that its music ends.
    _soundManager->PlaySfx(_winSound, {}, {_popupManager, restoreMusic});
}

// Counted from the start, the background grows at 0.5 s, the long stars from 0.6 s, the character
// and small stars come at 1.0 s and the close button at 1.5 s. It takes taps from 1.8 s.
Routine PopupWin::Appear() {
    co_await Seconds(0.5f);
    ScaleTo(*_bg, 1, 0.4f);
    co_await Seconds(0.1f);

    for (const auto& star : _starsLong)
        ScaleTo(*star, 1, 0.5f).Delay(Rng().Range(0.0f, 0.2f));
    co_await Seconds(0.4f);

    MoveLocalYTo(*_char, CharacterY, 0.5f).Ease(Ease::OutBack);
    for (const auto& star : _starsSmall) {
        ScaleTo(*star, 1, 0.5f);
        // Each star draws its own time for a turn, so they do not spin in step.
        RotateBy(*star, -360, Rng().Range(2.0f, 4.0f)).Ease(Ease::Linear).Loops(Tween::Forever);
    }
    co_await Seconds(0.5f);

    Transform& closeButton = _closeButtonCollider->GetTransform();
    // Waits until the button is at full size, so that the endless pulse starts from 1 and the two
    // tweens never drive its scale together.
    co_await ScaleTo(closeButton, 1, 0.3f).Ease(Ease::OutBack);
    _closeButtonCollider->SetEnabled(true);
    ScaleTo(closeButton, _scale, _time).Ease(Ease::InOutSine).Loops(Tween::Forever, LoopType::Yoyo);
}

} // namespace wisp
