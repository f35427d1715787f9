#pragma once

#include "engine/base/Event.h"
#include "framework/ids/BuildType.h"

namespace wisp {

/// The flavour of the build, and what follows from it.
class IContentService {
public:
    Event<> OnUnlockAll;
    Event<> OnAdsDisabled;

    virtual ~IContentService() = default;

    virtual wisp::BuildType BuildType() const = 0;
    virtual bool IsUnlockAll() const = 0;
    virtual bool AdsEnabled() const = 0;
};

} // namespace wisp
