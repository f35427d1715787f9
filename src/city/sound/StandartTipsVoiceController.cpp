/*
 * Counts down frame by frame and speaks a tip each time the count runs out, then starts over.
 * PlayTip chooses between a line tied to the menu's focused page and a random tip from the list.
 * It can also be called from outside, apart from the timer.
 */
#include "city/sound/StandartTipsVoiceController.h"

#include "city/menu/MenuChooseScroll.h"
#include "engine/core/Core.h"
#include "framework/neighbours/IContentService.h"
#include "framework/neighbours/IVoiceManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/util/ListExtensions.h"

namespace wisp {
namespace {

constexpr int SuburbPage = 1;
constexpr int DocksPage = 2;

} // namespace

WISP_COMPONENT(StandartTipsVoiceController);

void StandartTipsVoiceController::Describe(Fields& fields) {
    fields.Authored("menuChooseScroll", _menuChooseScroll)
        .Authored("tickTime", _tickTime)
        .Authored("timerEnabled", _timerEnabled)
        .Authored("startWithTip", _startWithTip)
        .Authored("tips", _tips)
        .Injected(_contentService)
        .Injected(_popupManager)
        .Injected(_voiceManager);
}

void StandartTipsVoiceController::Init() {
    // At 0 the first tip comes on the first update without a popup. Otherwise a full interval
    // passes first.
    _timer = _startWithTip ? 0 : _tickTime;
}

void StandartTipsVoiceController::FrameUpdate() {
    if (!_timerEnabled || _popupManager->IsAnyPopupsOpened())
        return;
    _timer -= Time().Delta();
    if (_timer > 0)
        return;
    PlayTip();
    // Starts a full interval afresh, so the time by which the count overshot zero is not carried
    // over.
    ResetTipTimer(true);
}

void StandartTipsVoiceController::PlayTip() {
    // With everything unlocked, the location choice speaks only on the pages that have a line of their own.
    if (_menuChooseScroll && _contentService->IsUnlockAll()) {
        // An empty line stands for a page that stays silent.
        if (const std::string_view line = PageLine(); !line.empty())
            _voiceManager->PlayVoice(line);
        // Leaves even when nothing was spoken, so the list of tips is not used here.
        return;
    }
    if (_tips.empty())
        return;
    _prevTip = ListExtensions::GetRandomItemExcept(_tips, _prevTip, Rng());
    // FrameUpdate has already checked this, but a direct call has not. The tip counts as the
    // previous one even if a popup keeps it silent.
    if (!_popupManager->IsAnyPopupsOpened())
        _voiceManager->PlayTutorialVoice(_prevTip);
}

// False stops the countdown. The interval is refilled either way.
void StandartTipsVoiceController::ResetTipTimer(bool isKeepOn) {
    _timerEnabled = isKeepOn;
    _timer = _tickTime;
}

// The views point to string literals, so they stay valid after the return.
std::string_view StandartTipsVoiceController::PageLine() const {
    switch (_menuChooseScroll->CurrentID()) {
    case SuburbPage:
        return "menuChoose_tip3_eventFire";
    case DocksPage:
        return "v_superEventStormStart";
    default:
        return {};
    }
}

} // namespace wisp
