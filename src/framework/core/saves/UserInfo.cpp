/*
 * Applies changes to the user's record and derives the age checks from it, where the
 * AlwaysUnderage setting overrides whatever age is stored.
 */
#include "framework/core/saves/UserInfo.h"

#include "engine/core/Fields.h"
#include "framework/neighbours/AdvertismentSettings.h"
#include "framework/neighbours/IUwgCompliance.h"

namespace wisp {

namespace {

constexpr int CoppaAge = 13;
constexpr int OldestAgeWithoutConsent = 16;

} // namespace

void UserInfo::Describe(Fields& fields) {
    fields.InjectedIfBound(_compliance);
}

// Listeners are told last, so they already see the new age.
void UserInfo::SetAge(int age) {
    _data.age = age;
    _save();
    OnAgeUpdate();
}

bool UserInfo::AgeExists() const {
    return AdvertismentSettings::AlwaysUnderage || _data.age.has_value();
}

// With no age entered, Age() is 0, so the user counts as under both limits.
bool UserInfo::IsUnderCoppaAge() const {
    return AdvertismentSettings::AlwaysUnderage || Age() < CoppaAge;
}

// The limit is inclusive: 16 is still under, 17 is not.
bool UserInfo::IsUnderConsentAge() const {
    return AdvertismentSettings::AlwaysUnderage || Age() <= OldestAgeWithoutConsent;
}

// False as well when no compliance service is bound.
bool UserInfo::UwgCompliance() const {
    return _compliance && _compliance->IsActive();
}

void UserInfo::Store(std::string& field, std::string value) {
    field = std::move(value);
    _save();
}

} // namespace wisp
