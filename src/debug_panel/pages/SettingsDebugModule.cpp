/*
 * Gathers switches for debugging aids, choices of server and monetization type, and buttons that
 * clear stored data, create pushes or replay the logo scene. InitInner lays them out in sections,
 * and the callbacks go straight to the injected services. The longer actions have methods of their
 * own.
 */
#include "debug_panel/pages/SettingsDebugModule.h"

#include "ads/consent/IAskForConsent.h"
#include "ads/mediation/IMediationTestSuiteController.h"
#include "debug_panel/aids/DebugSpeedHack.h"
#include "debug_panel/aids/FpsMetre.h"
#include "engine/base/Log.h"
#include "engine/core/Core.h"
#include "engine/device/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/neighbours/IMonetizationController.h"
#include "framework/scenes/LevelChanger.h"
#include "services/logo/LogoWindows.h"
#include "services/push/PushController.h"

#include <filesystem>
#include <fmt/core.h>

namespace wisp {

WISP_COMPONENT(SettingsDebugModule);

void SettingsDebugModule::Describe(Fields& fields) {
    AbstractDebugModule::Describe(fields);
    fields.Injected(_application)
        .Injected(_speedHack)
        .Injected(_askForConsent)
        .InjectedIfBound(_testSuiteController)
        .Injected(_monetizationController)
        .Injected(_levelChanger)
        .Injected(_preferences)
        .Injected(_pushController)
        .Required("fpsMetre", _fpsMetre);
}

void SettingsDebugModule::InitInner() {
    CreateSeparator("Debug Settings");
    // The caption is a function rather than a fixed text, so it can be asked again for the state
    // after a tap has changed it.
    CreateButton([this] { return fmt::format("FPS metre: {}", EnabledText(_fpsMetre->Enabled())); },
                 [this] { _fpsMetre->SetState(!_fpsMetre->Enabled()); });
    CreateButton([this] { return fmt::format("Speedhack: {}", EnabledText(_speedHack->Enabled())); },
                 [this] { _speedHack->SetState(!_speedHack->Enabled()); });
    // The controller is null where none is bound, and CreateServerChoice uses it unchecked.
    if (_testSuiteController)
        CreateServerChoice();
    CreateMonetizationChoice();

    CreateSeparator("Work with cache");
    // Deletes the preferences only. "Clear Cache" below does that too, and empties the data folder
    // as well.
    CreateButton("Clear PlayerPrefs", [this] { _preferences->DeleteAll(); });
    CreateButton("Clear Cache", [this] { ClearCache(); });

    CreateSeparator("Other");
    CreateButton("Create Test Pushes", [this] { _pushController->CreateTestPushes(); });
    CreateButton("Create All Pushes", [this] { _pushController->CreateAllPushes(); });
    CreateButton("Restart logo", [this] { RestartLogo(); });
}

void SettingsDebugModule::CreateServerChoice() {
    CreateSeparator("Kova Servers");
    // The last argument is the index of the option shown first, so it must match the order of the
    // list: 0 is Release and 1 is Debug.
    CreateDropDown({{"Release", [this] { _testSuiteController->SetEnableDebugServers(false); }},
                    {"Debug", [this] { _testSuiteController->SetEnableDebugServers(true); }}},
                   _testSuiteController->EnableDebugServers() ? 1 : 0);
}

void SettingsDebugModule::CreateMonetizationChoice() {
    DebugOptions options;
    // Unknown is offered as "KOVA Value" and is passed to SetForcedType like any other type.
    for (const MonetizationType type : EnumValues<MonetizationType>())
        options.push_back({std::string(type == MonetizationType::Unknown ? "KOVA Value" : NameOf(type)),
                           [this, type] { _monetizationController->SetForcedType(type); }});
    CreateSeparator("Monetization Type");
    CreateDropDown(std::move(options));
}

// The preferences go first, then the contents of the data folder. The entries are gathered in a
// vector before any is removed, so the directory is not changed while it is being read.
void SettingsDebugModule::ClearCache() {
    namespace fs = std::filesystem;
    _preferences->DeleteAll();
    // A write that is still under way would bring the old values back.
    _preferences->Flush();
    try {
        // The folder itself stays, as it may be a link. Of a link inside it, only the link is removed.
        const std::vector<fs::path> entries(fs::directory_iterator(_application->DataFolder()), {});
        for (const fs::path& entry : entries)
            fs::remove_all(entry);
    } catch (const fs::filesystem_error& error) {
        // The first failure ends the loop: what was removed by then stays removed, and the
        // remaining entries are kept. The error is logged and goes no further.
        LogError("Cannot clear the data folder: {}", error.what());
    }
}

void SettingsDebugModule::RestartLogo() {
    // The stored answers about terms and consent have to go before the logo level loads, or it
    // would find them already given.
    _preferences->DeleteKey(WindowsTermsOfUse::PrefsName);
    _askForConsent->ClearValues();
    _levelChanger->StartLoadLevel(LevelId::Logo, false);
}

} // namespace wisp
