#pragma once

#include "ads/mediation/IAdsZone.h"
#include "framework/ids/AdType.h"

#include <map>

namespace wisp {

/// The debug panel's way to look into the mediation and steer it.
class IMediationTestSuiteController {
public:
    /// At each pass of the caching loop.
    Event<> OnCache;

    virtual ~IMediationTestSuiteController() = default;

    virtual bool WaterfallState() const = 0;
    virtual float CacheRepeateTime() const = 0;
    virtual bool EnableDebugServers() const = 0;
    virtual void SetEnableDebugServers(bool enable) = 0;

    /// The zones of each kind of ad, which last for the run; none before the mediation is set up. The calls
    /// that take a kind of ad know only the kinds that this has returned.
    virtual std::map<AdType, std::vector<IAdsZone*>> Init() = 0;
    virtual bool IsThisCurrentBanner(const IAdsZone& adsZone) const = 0;
    virtual void SetWaterfallState(bool state) = 0;
    /// For a banner it also stops the rotation, and takes that banner away if it is up already.
    virtual void Show(AdType adType, IAdsZone& adsZone) = 0;
    virtual void ShowBigIcon() = 0;
    virtual bool GetBackfillState(AdType adType) const = 0;
    virtual void SetBackfillState(AdType adType, bool state) = 0;
};

/// A network's own test pages.
class IAdsTestSuite {
public:
    virtual ~IAdsTestSuite() = default;

    virtual void Show() = 0;
};

} // namespace wisp
