/*
 * Declares the settings page, whose services arrive through Describe and must be in place before
 * InitInner builds the controls that use them.
 */
#pragma once

#include "debug_panel/AbstractDebugModule.h"

namespace wisp {

class Application;
class DebugSpeedHack;
class FpsMetre;
class IAskForConsent;
class IMediationTestSuiteController;
class IMonetizationController;
class LevelChanger;
class Preferences;
class PushController;

class SettingsDebugModule : public AbstractDebugModule {
public:
    void Describe(Fields& fields) override;
    std::string ModuleName() const override { return "Settings"; }

private:
    void InitInner() override;
    void CreateServerChoice();
    void CreateMonetizationChoice();
    void ClearCache();
    void RestartLogo();

    Application* _application = nullptr;
    DebugSpeedHack* _speedHack = nullptr;
    IAskForConsent* _askForConsent = nullptr;
    // Null when nothing is bound; the server choice, its only user, is then left out.
    IMediationTestSuiteController* _testSuiteController = nullptr;
    IMonetizationController* _monetizationController = nullptr;
    LevelChanger* _levelChanger = nullptr;
    Preferences* _preferences = nullptr;
    PushController* _pushController = nullptr;
    // Comes from a required field of the layout, unlike the injected services above.
    Handle<FpsMetre> _fpsMetre;
};

} // namespace wisp
