/*
 * Lists facts about the running build, its services and its pushes as labels on a debug page. Some
 * values are written once during InitInner, while others go through CreateFact, which stores a
 * getter beside the label. Show then runs the stored getters, so these facts are as fresh as the
 * last opening of the page.
 */
#include "debug_panel/pages/AppInfoDebugModule.h"

#include "ads/mediation/IAdvertismentVersionHolder.h"
#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "framework/core/saves/SavesService.h"
#include "framework/device/AppInfo.h"
#include "framework/device/graphics/GraphicPlatformController.h"
#include "framework/neighbours/ILocalizationController.h"
#include "framework/neighbours/IMonetizationController.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/push/PushController.h"

#include <fmt/core.h>

namespace wisp {

namespace {

// The twelve hour form maps hour 0 to 12, as (0 + 11) % 12 + 1 is 12, and hour 13 to 1, as (13 +
// 11) % 12 + 1 is 1. Day comes before month in both forms.
std::string DateText(const DateTime& time, bool twelveHours) {
    const DateTime::Parts at = time.ToParts();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", at.day, at.month, at.year,
                       twelveHours ? (at.hour + 11) % 12 + 1 : at.hour, at.minute, at.second);
}

} // namespace

WISP_COMPONENT(AppInfoDebugModule);

void AppInfoDebugModule::Describe(Fields& fields) {
    AbstractDebugModule::Describe(fields);
    fields.Injected(_appInfo)
        .Injected(_graphicPlatformController)
        .InjectedIfBound(_advertismentVersionHolder)
        .Injected(_analyticsService)
        .Injected(_localizationController)
        .InjectedIfBound(_monetizationController)
        .Injected(_pushController)
        .Injected(_savesService);
}

void AppInfoDebugModule::InitInner() {
    CreateSeparator("Pushes");
    CreateFact("AppStartNotificationData", [this] { return _pushController->AppStartNotificationData(); });
    DebugLabel& last =
        CreateFact("LastNotificationData", [this] { return _pushController->LastNotificationData(); });
    // Updates the label when a push is opened, without waiting for the next Show. The label itself
    // is the subscriber, so the event's text goes straight to SetText.
    _pushController->OnRuntimePushOpened.Subscribe(&last, &DebugLabel::SetText);

    CreateCommonFacts();

    CreateSeparator("Submodules");
    for (const auto& submodule : _appInfo->AppInfoData().submoduleVersions)
        CreateLabel(fmt::format("{}[{}]", submodule.name, submodule.branch),
                    "\n\t" + DateText(submodule.lastCommitTime, true));

    // An optional service: when it is not bound, the heading is left out along with the versions.
    if (_advertismentVersionHolder) {
        CreateSeparator("Advertisment");
        for (const auto& [network, version] : _advertismentVersionHolder->GetAdaptersVersions())
            CreateLabel(network, version);
    }
}

void AppInfoDebugModule::CreateCommonFacts() {
    CreateSeparator("Common");
    CreateLabel("Build time", DateText(_appInfo->AppInfoData().buildTimeUtc, false) + " UTC");
    CreateLabel("Engine", std::string(Application::EngineVersion));
    CreateFact("<nobr>Graphic platform</nobr>",
               [this] { return std::string(NameOf(_graphicPlatformController->GraphicPlatform())); });
    CreateFact("Country", [this] { return _savesService->UserInfo().Country(); });
    CreateFact("Language", [this] { return _localizationController->CurrentLanguageCode(); });
    CreateFact("<nobr>Raw language</nobr>",
               [this] { return _localizationController->CurrentRawLanguageCode(); });
    if (_monetizationController) {
        CreateFact("<nobr>Monetization Type</nobr>", [this] {
            // A forced type other than Unknown adds [!] after the reported type.
            const bool forced = _monetizationController->ForceMonetizationType() != MonetizationType::Unknown;
            return fmt::format("{}{}", NameOf(_monetizationController->MonetizationType()),
                               forced ? "[!]" : "");
        });
        CreateFact("<nobr>Teacher Approved</nobr>",
                   [this] { return TrueText(_monetizationController->TeacherApproved()); });
    }
    CreateLabel("Analytics", fmt::format("{} {}", _analyticsService->Name(), _analyticsService->Version()));
}

// The returned reference is to the label, not to the pair in the vector, so it stays good when
// later facts make the vector grow.
DebugLabel& AppInfoDebugModule::CreateFact(std::string title, TextGetter textGetter) {
    return *_facts.emplace_back(&CreateLabel(std::move(title)), std::move(textGetter)).first;
}

void AppInfoDebugModule::Show() {
    AbstractDebugModule::Show();
    for (const auto& [label, textGetter] : _facts)
        label->SetText(textGetter());
}

} // namespace wisp
