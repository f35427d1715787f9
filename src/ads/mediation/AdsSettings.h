/*
 * Exposes the mediation's banner position through IAdsSettings, so that its readers need not know
 * MediationSettings.
 */
#pragma once

#include "ads/mediation/MediationSettings.h"
#include "framework/neighbours/IAdsSettings.h"

namespace wisp {

class AdsSettings : public IAdsSettings {
public:
    // The return type needs its qualifier because the method's name hides the type's inside the
    // class.
    wisp::BannerPosition BannerPosition() const override { return MediationSettings::BannerPosition; }
};

} // namespace wisp
