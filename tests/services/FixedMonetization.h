/*
 * Stands in for the monetization controller with fixed answers and ignores any forced type.
 */
#pragma once

#include "framework/neighbours/IMonetizationController.h"

namespace wisp {

struct FixedMonetization : IMonetizationController {
    wisp::MonetizationType MonetizationType() const override { return {}; }
    wisp::MonetizationType ForceMonetizationType() const override { return {}; }
    bool TeacherApproved() const override { return teacherApproved; }
    bool TeacherApprovedBannerDisabled() const override { return true; }
    void SetForcedType(wisp::MonetizationType) override {}

    // Left mutable so that a test can switch the mode while the game runs.
    bool teacherApproved = true;
};

} // namespace wisp
