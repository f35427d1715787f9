#pragma once

#include "engine/base/Event.h"

namespace wisp {

/// Decides whether the game's own consent window is shown at the first launch.
class IAskForConsent {
public:
    Event<bool> OnConsentAnswer;

    virtual ~IAskForConsent() = default;

    virtual bool ConsentExists() const = 0;
    virtual bool ConsentResult() const = 0;
    virtual void SetConsentResult(bool result) = 0;
    virtual void ClearValues() = 0;
};

/// A child is never asked, and counts as having said no.
class WithOutConsent : public IAskForConsent {
public:
    bool ConsentExists() const override { return true; }
    bool ConsentResult() const override { return false; }
    void SetConsentResult(bool) override {}
    void ClearValues() override {}
};

} // namespace wisp
