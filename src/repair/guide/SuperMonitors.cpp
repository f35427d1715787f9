/*
 * Speaks a super event's story: an introduction some time after the first frame, and for some
 * events further lines as steps are activated or a popup shows. The base class does the timing,
 * and each monitor supplies the words.
 */
#include "repair/guide/SuperMonitors.h"

#include "engine/core/Core.h"
#include "framework/neighbours/IVoiceManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "repair/actions/AbstractAction.h"
#include "repair/plan/EventPlan.h"

namespace wisp {
namespace {

constexpr float IntroductionDelay = 2;

} // namespace

WISP_COMPONENT(SuperCatMonitor);
WISP_COMPONENT(SuperFireMonitor);
WISP_COMPONENT(SuperStormMonitor);

void SuperMonitor::Describe(Fields& fields) {
    fields.Injected(_voiceManager).Injected(_popupManager);
}

void SuperMonitor::OnFirstFrame() {
    After(IntroductionDelay, [this] { Introduce(); });
}

void SuperMonitor::SayUnlessPopup(std::string_view key) {
    // A line that meets an open popup is dropped, not postponed.
    if (!_popupManager->IsAnyPopupsOpened())
        _voiceManager->PlayVoice(key);
}

void SuperCatMonitor::Describe(Fields& fields) {
    // Without the base call, the voice and popup managers would stay null.
    SuperMonitor::Describe(fields);
    fields.Required("milkAction", _milkAction).Required("patchAction", _patchAction);
}

void SuperCatMonitor::OnActivate() {
    const EventPlan& plan = GetObject().Require<EventPlan>();
    // Tied to the step's activation, so the line introduces the step instead of closing it.
    Listen(plan.PlacingOf(_milkAction).OnActivated, [this] { Interrupt("superEvent_cat_gameplay_stage1"); });
    Listen(plan.PlacingOf(_patchAction).OnActivated, [this] { Interrupt("superEvent_cat_gameplay_stage2"); });
}

void SuperCatMonitor::Interrupt(std::string_view key) {
    // The queue goes too, so that the new line does not wait behind older ones.
    _voiceManager->StopCurrentVoiceAndQueue();
    _voiceManager->PlayVoice(key);
}

void SuperStormMonitor::OnActivate() {
    Listen(_popupManager->OnPopupShow, [this](PopupId popupId) {
        if (popupId == PopupId::Win)
            _voiceManager->PlayPopupVoice("v_superEventStormFinish");
    });
}

} // namespace wisp
