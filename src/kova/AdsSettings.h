/*
 * Fixes the place of the ad banner at the bottom of the screen.
 */
#pragma once

#include "framework/neighbours/IAdsSettings.h"

namespace wisp {

class AdsSettings : public IAdsSettings {
public:
    wisp::BannerPosition BannerPosition() const override { return BannerPosition::Bottom; }
};

} // namespace wisp
