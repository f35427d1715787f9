/*
 * Shows one icon panel for each event in the selected location's current cycle. The cycle must
 * have been generated before the popup is shown, since its slots are read at that moment. A press
 * on a panel goes up to the popup, which scrolls the street to the event's spot and closes. The
 * banner comes back once the popup is hidden.
 */
#include "city/popups/PopupStartGameCycle.h"

#include "city/progress/ILocationService.h"
#include "city/street/LocationController.h"
#include "city/street/LocationEvent.h"
#include "city/street/LocationManager.h"
#include "city/street/LocationScrollableArea.h"
#include "engine/core/Core.h"
#include "framework/core/ISessionService.h"
#include "framework/neighbours/IAdvertismentController.h"
#include "framework/neighbours/IVoiceManager.h"
#include "framework/ui/popups/PopupManager.h"

namespace wisp {
namespace {

constexpr std::string_view EventIconResourcesPath = "GUI/Icons/Location/{0}/Icon{1}";
constexpr float ScrollSeconds = 1;
constexpr float PanelScale = 1.3f;
constexpr float TouchDelay = 0.5f;

} // namespace

WISP_COMPONENT(PopupStartGameCycle);
WISP_COMPONENT(PopupStartGameCyclePanel);

void PopupStartGameCycle::Describe(Fields& fields) {
    PopupScreenWindow::Describe(fields);
    fields.Authored("phoneAnswerVoice", _phoneAnswerVoice)
        .Required("panels", _panels)
        .Injected(_locationService)
        .Injected(_sessionService)
        .Injected(_locationController)
        .Injected(_voiceManager)
        .Injected(_bannerController);
}

void PopupStartGameCycle::OnShow(Callback<> callback) {
    PopupScreenWindow::OnShow(std::move(callback));
    _voiceManager->PlayVoice(_phoneAnswerVoice);
    const auto& slots =
        _locationService->GetLocationData(_sessionService->SelectedLocation())->currentState.activeEvents;
    // The shorter list decides: with three slots and two panels the third event gets no icon, and
    // with one slot the second panel is left as it is.
    for (size_t i = 0; i < std::min(slots.size(), _panels.size()); ++i)
        _panels[i]->Show(slots[i].eventId, _showTime);
}

void PopupStartGameCycle::OnHide(Callback<> callback) {
    const auto onHidden = [this, callback] {
        callback();
        // Waits for the end of the hiding, after the popup's own callback.
        _bannerController->Show();
    };
    PopupScreenWindow::OnHide({this, onHidden});
    for (PopupStartGameCyclePanel* panel : _panels)
        panel->Hide(_hideTime);
}

void PopupStartGameCycle::EventClick(EventId eventId) {
    const auto& manager = _locationController->LocationManager();
    // An event without a spot in this street still closes the popup, just without a scroll.
    if (const LocationEvent* spot = manager.GetLocationEvent(eventId))
        manager.ScrollableArea().ScrollTo(spot->GetTransform(), ScrollSeconds);
    _popupManager->ClosePopup();
}

void PopupStartGameCyclePanel::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Required("eventIconParent", _eventIconParent).Injected(_sessionService);
}

void PopupStartGameCyclePanel::Show(EventId eventId, float time) {
    // It is shown again when the popup comes back from under another.
    if (std::exchange(_eventId, eventId) != eventId)
        Instantiate(
            fmt::format(EventIconResourcesPath, NameOf(_sessionService->SelectedLocation()), NameOf(eventId)),
            _eventIconParent);
    ScaleTo(PanelScale, time).Ease(Ease::OutBack);
    // The pause is counted from the end of the growth: with a time of 0.3 the panel takes touches
    // after 0.8 seconds. It keeps a tap meant for something else from choosing an event.
    After(time + TouchDelay, [this] { SetColliderState(true); });
}

void PopupStartGameCyclePanel::Hide(float time) {
    ScaleTo(0, time).Ease(Ease::InBack);
}

void PopupStartGameCyclePanel::ButtonAction() {
    // The panel has to sit below the popup in the object tree, as it finds it through its parents.
    GetObject().GetInParents<PopupStartGameCycle>()->EventClick(_eventId);
}

} // namespace wisp
