#pragma once

#include "engine/base/Event.h"

#include <string>

namespace wisp {

/// The consent flow that must complete before any ad network starts.
class IUMPController {
public:
    Event<> OnStatusChanged;
    Event<> OnCompleted;

    virtual ~IUMPController() = default;

    /// The name of the status that was last read from the library.
    virtual std::string CurrentStatus() const = 0;
    /// Stays true through a reset.
    virtual bool Completed() const = 0;
    virtual void RequestConsentInformation() = 0;
    virtual void ResetConsentInformation() = 0;
};

} // namespace wisp
