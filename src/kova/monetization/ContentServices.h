/*
 * Answers which flavour the build is, whether everything is unlocked and whether ads run, with
 * constants for each flavour.
 */
#pragma once

#include "framework/neighbours/IContentService.h"

namespace wisp {

/// The base of the flavours. Their answers never change, so none of them raises the events yet.
class AbstractPremiumContentService : public IContentService {
protected:
    // Lets a derived flavour raise the interface's event.
    void UnlockAll() { OnUnlockAll(); }
    void AdsDisabled() { OnAdsDisabled(); }
};

class FreemiumContentService : public AbstractPremiumContentService {
public:
    // The return type is qualified because the method's name hides it. Before `::` functions are
    // ignored, so the body can use the short name.
    wisp::BuildType BuildType() const override { return BuildType::Freemium; }
    bool IsUnlockAll() const override { return false; }
    bool AdsEnabled() const override { return true; }
};

class PremiumContentService : public AbstractPremiumContentService {
public:
    wisp::BuildType BuildType() const override { return BuildType::Premium; }
    bool IsUnlockAll() const override { return true; }
    bool AdsEnabled() const override { return false; }
};

// Differs from Freemium only in the type it reports.
class AdsOnlyContentService : public AbstractPremiumContentService {
public:
    wisp::BuildType BuildType() const override { return BuildType::AdsOnly; }
    bool IsUnlockAll() const override { return false; }
    bool AdsEnabled() const override { return true; }
};

} // namespace wisp
