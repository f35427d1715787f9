#pragma once

#include "engine/base/Event.h"
#include "framework/ids/MonetizationType.h"

namespace wisp {

/// The answers change as remote data arrives: ask each time rather than keep them.
class IMonetizationController {
public:
    Event<> OnMonetizationTypeUpdated;

    virtual ~IMonetizationController() = default;

    virtual wisp::MonetizationType MonetizationType() const = 0;
    virtual wisp::MonetizationType ForceMonetizationType() const = 0;
    virtual bool TeacherApproved() const = 0;
    virtual bool TeacherApprovedBannerDisabled() const = 0;
    /// The debug panel's override; Unknown lifts it.
    virtual void SetForcedType(wisp::MonetizationType monetizationType) = 0;
};

} // namespace wisp
