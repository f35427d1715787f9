/*
 * Answers where the ad banner goes, as a BannerPosition value.
 */
#pragma once

#include "framework/ids/BannerPosition.h"

namespace wisp {

class IAdsSettings {
public:
    virtual ~IAdsSettings() = default;

    virtual wisp::BannerPosition BannerPosition() const = 0;
};

} // namespace wisp
