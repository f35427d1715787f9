/*
 * Opens the video channel after two checks in a row: the parental gate, then the internet
 * connection. The link is looked up only once both have passed, from the app info held at that
 * moment.
 */
#include "kova/YoutubeController.h"

#include "engine/core/Core.h"
#include "engine/device/IUrlOpener.h"
#include "framework/device/network/IInternetConnection.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/neighbours/IParentalControl.h"
#include "kova/KovaDataHolder.h"
#include "kova/ServerInput.h"

namespace wisp {

void YoutubeController::Describe(Fields& fields) {
    fields.Injected(_internetConnection).Injected(_localization).Injected(_holder);
    fields.Injected(_parentalControl).Injected(_urlOpener);
}

// The connection check sits inside the gate's callback, so it starts only when the gate lets the
// player through.
void YoutubeController::TransitionToChannel() {
    const auto openIfOnline = [this] {
        _internetConnection->CheckConnection({this, &YoutubeController::OpenChannel}, {},
                                             LostInternetMessage::transition);
    };
    _parentalControl->ControlTransition({this, openIfOnline},
                                        ParentalControlSettings::AppParentalControlShowMode);
}

// An entry for the language with an empty link counts as no entry: the app's common link is used.
// Before the app info arrives the result is empty.
std::string YoutubeController::GetChannelUrl() const {
    const std::optional<Kova::AppInfoData>& appInfo = _holder->AppInfoData();
    if (!appInfo)
        return {};
    const AppLocalization* entry =
        appInfo->appLocalizationData.FindInList(_localization->CurrentRawLanguageCode());
    return entry && !entry->youTubeUrl.empty() ? entry->youTubeUrl : appInfo->commonInfo.youTubeUrl;
}

// The link comes from a server, so its scheme is checked first. An empty link has no scheme and
// fails the same check, which is why no separate test is needed.
void YoutubeController::OpenChannel() {
    if (const std::string url = GetChannelUrl(); Kova::ServerInput::IsSafeLink(url))
        _urlOpener->OpenURL(url);
}

} // namespace wisp
