#pragma once

#include "debug_panel/widgets/DebugBaseDropDown.h"
#include "engine/base/Event.h"
#include "framework/ids/AdType.h"
#include "kova/crosspromo/icons/CrosspromoIconDebugMode.h"
#include "kova/data/MediationNetwork.h"

#include <functional>
#include <optional>
#include <span>

namespace wisp {

class AdvertismentBannerController;
class Clock;
class DebugBaseButton;
class DebugLabel;
class DebugSeparatorLabel;
class IMediationTestSuiteController;

// The ads page builds these blocks through its own creators, so that each widget lands where the page is.
namespace AdsDebug {

/// How the zone grid is filtered.
WISP_ENUM(View, AdTypes, Networks);

using CreateDropDown = std::function<DebugBaseDropDown&(DebugOptions)>;
using CreateLabel = std::function<DebugLabel&(std::string)>;
using CreateSeparator = std::function<DebugSeparatorLabel&(std::string)>;
using CreateButton = std::function<DebugBaseButton&(const std::string&, std::function<void()>)>;

/// An option for each member, which hands that member to `pick`.
DebugOptions OptionsOf(const auto& members, auto pick) {
    DebugOptions options;
    for (const auto member : members)
        options.push_back({std::string(NameOf(member)), [pick, member] { pick(member); }});
    return options;
}

} // namespace AdsDebug

/// The grid's filters: a choice of view, and the ad type or the network that the view filters by.
class AdsDebugDropdowns : public Owner {
public:
    /// A filter has changed.
    Event<> OnPickValue;

    AdsDebug::View CurrentView = AdsDebug::View::AdTypes;
    AdType CurrentAdType = AdType::Banner;
    MediationNetwork CurrentNetwork = MediationNetwork::CrosspromoFeatured;

    /// Each list starts on its first member.
    void CreateDropdowns(std::span<const AdType> adTypes, std::span<const MediationNetwork> networks,
                         const AdsDebug::CreateDropDown& createDropDown);
    void PickAdTypeDropdown() { OnPickValue(); }
    void PickNetworkDropdown() { OnPickValue(); }

private:
    /// Shows the filter of the chosen view only.
    void PickView();

    Handle<DebugBaseDropDown> _viewDropdown, _adTypeDropdown, _networkDropdown;
};

/// How long since the mediation last cached, and how far the banner rotation has run.
class AdsDebugTimers : public Owner {
public:
    void CreateTimers(AdvertismentBannerController& bannerController, IMediationTestSuiteController& facade,
                      const Clock& clock, const AdsDebug::CreateLabel& createLabel);
    void RefreshTimers();

private:
    AdvertismentBannerController* _bannerController = nullptr;
    IMediationTestSuiteController* _facade = nullptr;
    const Clock* _clock = nullptr;
    /// None before the first caching pass.
    std::optional<double> _lastCacheTime;
    Handle<DebugLabel> _cacheTimerLabel, _rotationTimerLabel;
};

/// The debug mode of the cross-promotion icons, and a way to call up the big icon.
class AdsDebugCrosspromoIcon {
public:
    void CreateBlock(const AdsDebug::CreateSeparator& createSeparator,
                     const AdsDebug::CreateDropDown& createDropDown,
                     const AdsDebug::CreateButton& createButton, std::function<void()> showBigIcon,
                     const std::function<void(CrosspromoIconDebugMode)>& setDebugMode) const;
};

} // namespace wisp
