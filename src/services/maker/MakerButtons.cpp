/*
 * Connects the maker's buttons to the screens, publisher page and video channel they open. The
 * publisher buttons build on one another: each adds its own services to the base's fields, and the
 * derived ones change what happens when the connection check succeeds or fails.
 */
#include "services/maker/MakerButtons.h"

#include "engine/core/Core.h"
#include "engine/device/IUrlOpener.h"
#include "framework/core/ServicesIds.h"
#include "framework/logging/IDebugService.h"
#include "framework/ui/popups/PopupManager.h"
#include "kova/YoutubeController.h"

namespace wisp {

WISP_COMPONENT(OpenVelmoraScreenButton);
WISP_COMPONENT(CloseVelmoraScreenButton);
WISP_COMPONENT(PublisherButton);
WISP_COMPONENT(AnotherAppsButton);
WISP_COMPONENT(TarnAnotherAppsButton);
WISP_COMPONENT(YoutubeOpenButton);

void OpenVelmoraScreenButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Authored("screenId", _screenId).Injected(_screens);
}

void CloseVelmoraScreenButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Injected(_screens);
}

void PublisherButton::Describe(Fields& fields) {
    AbstractOutboundButton::Describe(fields);
    fields.Injected(_debugService).Injected(_settings);
}

// Logs and opens as two steps, so that the derived button can reuse OpenPublisherPage with a log
// line of its own.
void PublisherButton::InternetSuccesses() {
    _debugService->Log("Following the publisher link", IDebugService::Green);
    OpenPublisherPage();
}

void PublisherButton::OpenPublisherPage() {
    // The address is worked out from the settings at each press and not kept.
    _urlOpener->OpenURL(ServicesIds::PublucherURL(*_settings));
}

void AnotherAppsButton::Describe(Fields& fields) {
    // Has to pass through PublisherButton, whose settings and log service this button uses too.
    PublisherButton::Describe(fields);
    fields.Injected(_application);
}

void AnotherAppsButton::InternetSuccesses() {
    _debugService->Log("Open other apps url", IDebugService::Green);
    // On desktop the press is logged and nothing is opened.
    if (_application->Platform() != RuntimePlatform::Desktop)
        OpenPublisherPage();
}

void TarnAnotherAppsButton::Describe(Fields& fields) {
    AnotherAppsButton::Describe(fields);
    fields.Injected(_popupManager);
}

// Changes only the failure case, by showing the lost-connection popup; success is still handled by
// AnotherAppsButton.
void TarnAnotherAppsButton::InternetFailed() {
    _popupManager->ShowPopup(PopupId::LostInternet);
}

void YoutubeOpenButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Injected(_youtubeController);
}

// Leaves the way to the channel to the controller, so unlike the publisher buttons it handles no
// address itself.
void YoutubeOpenButton::Transition() {
    _youtubeController->TransitionToChannel();
}

} // namespace wisp
