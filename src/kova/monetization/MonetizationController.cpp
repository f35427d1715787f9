/*
 * Keeps the monetisation type that the latest data gives for the player's language, and lets a
 * stored forced type override it.
 */
#include "kova/monetization/MonetizationController.h"

#include "engine/core/Core.h"
#include "framework/neighbours/ILocalizationController.h"
#include "kova/KovaDataHolder.h"

namespace wisp {

void MonetizationController::Describe(Fields& fields) {
    fields.Injected(_localization).Injected(_holder);
    _forcedType.Describe(fields);
}

void MonetizationController::Initialize() {
    _holder->OnMonetizationDataUpdated.Subscribe(this, &MonetizationController::PickType);
}

MonetizationType MonetizationController::MonetizationType() const {
    const auto forced = static_cast<wisp::MonetizationType>(_forcedType.Value());
    // A stored number that names no type is ignored, as is Unknown, and the type from the data is
    // used.
    return forced != MonetizationType::Unknown && !NameOf(forced).empty() ? forced : _monetizationType;
}

bool MonetizationController::TeacherApproved() const {
    const std::optional<MonetizationData>& data = _holder->MonetizationData();
    // Without data the answer is false, even with TeacherApproved forced. Once data is there, the
    // forced type is enough.
    return data && (data->teacherApproved || MonetizationType() == MonetizationType::TeacherApproved);
}

bool MonetizationController::TeacherApprovedBannerDisabled() const {
    const std::optional<MonetizationData>& data = _holder->MonetizationData();
    return data && data->teacherApprovedSettings.bannerDisabled;
}

void MonetizationController::SetForcedType(wisp::MonetizationType monetizationType) {
    // Takes effect at the next read of the type, without raising OnMonetizationTypeUpdated.
    _forcedType.SetValue(static_cast<int>(monetizationType));
}

// Runs on the holder's event, which must come after its data is in place.
void MonetizationController::PickType() {
    const MonetizationSetting* entry =
        _holder->MonetizationData()->For(_localization->CurrentRawLanguageCode());
    _monetizationType = entry ? entry->monetizationType : MonetizationType::Unknown;
    OnMonetizationTypeUpdated();
}

void MonetizationInstaller::InstallBindings(Container& container) {
    container.Bind<MonetizationController>().As<IMonetizationController>();
}

} // namespace wisp
