#pragma once

#include "engine/base/Event.h"
#include "framework/ids/AdType.h"

#include <string>

namespace wisp {

/// What provides the ads. The first argument of each event is the id of the zone that it concerns.
class IAdBehavior {
public:
    Event<const std::string&> OnAdvertismentInit;
    Event<const std::string&, AdType> OnLoaded;
    /// With the error's text.
    Event<const std::string&, AdType, const std::string&> OnFailedLoad;
    Event<const std::string&, AdType> OnClosed;
    Event<const std::string&, AdType> OnFinished;
    /// With the tag that the ad was shown under.
    Event<const std::string&, AdType, const std::string&> OnShowed;
    Event<const std::string&, AdType> OnFailedShowed;
    Event<const std::string&, AdType> OnClicked;
    /// With the tag that the ad was shown under.
    Event<const std::string&, const std::string&> OnRewardRecieved;

    virtual ~IAdBehavior() = default;

    virtual bool Initiated() const = 0;
    virtual void Init() = 0;
    virtual bool IsAvailable(AdType adType) const = 0;
    virtual bool IsAnyBannerShowed() const = 0;
    virtual void Show(AdType adType, const std::string& tag) = 0;
    virtual void Hide(AdType adType) = 0;
    virtual void SetBannerPause(bool status) = 0;
};

} // namespace wisp
