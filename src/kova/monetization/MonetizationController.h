#pragma once

#include "engine/core/Service.h"
#include "framework/core/SerializedPrefs.h"
#include "framework/neighbours/IMonetizationController.h"

namespace wisp {

class ILocalizationController;
class KovaDataHolder;

/// What a build may switch off in the teacher-approved mode, whatever the servers say.
struct MonetizationSettings {
    static constexpr bool TeacherApproveBannerDisabled = false;
    static constexpr bool TeacherApproveInterstitialDisabled = false;
    static constexpr bool TeacherApproveRewardDisabled = false;
    static constexpr MonetizationType ForcedMonetizationType = MonetizationType::Unknown;
};

/// Picks the type for the player's language whenever monetisation data arrives. A change of language waits
/// for the next data; data with no entry for it and no default one gives Unknown.
class MonetizationController : public Service, public IMonetizationController, public IInitializable {
public:
    static constexpr const char* DebugMonetizationTypePrefsName = "DEBUG_MONETIZATION_TYPE";

    void Describe(Fields& fields) override;
    void Initialize() override;

    wisp::MonetizationType MonetizationType() const override;
    wisp::MonetizationType ForceMonetizationType() const override { return MonetizationType::Unknown; }
    bool TeacherApproved() const override;
    bool TeacherApprovedBannerDisabled() const override;
    void SetForcedType(wisp::MonetizationType monetizationType) override;

private:
    void PickType();

    wisp::MonetizationType _monetizationType = MonetizationType::Unknown;
    SerializedPrefsInt _forcedType{DebugMonetizationTypePrefsName, 0};
    ILocalizationController* _localization = nullptr;
    KovaDataHolder* _holder = nullptr;
};

/// For an app without ads.
class DummyMonetizationController : public IMonetizationController {
public:
    wisp::MonetizationType MonetizationType() const override { return MonetizationType::Unknown; }
    wisp::MonetizationType ForceMonetizationType() const override { return MonetizationType::Unknown; }
    bool TeacherApproved() const override { return false; }
    bool TeacherApprovedBannerDisabled() const override { return false; }
    void SetForcedType(wisp::MonetizationType) override {}
};

namespace MonetizationInstaller {

void InstallBindings(Container& container);

} // namespace MonetizationInstaller

} // namespace wisp
