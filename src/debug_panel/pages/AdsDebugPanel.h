#pragma once

#include "debug_panel/widgets/DebugButtons.h"
#include "debug_panel/widgets/DebugLists.h"
#include "framework/ids/AdType.h"
#include "kova/data/MediationNetwork.h"

namespace wisp {

class DebugLabel;
class IAdsZone;
class IMediationTestSuiteController;

/// Wears the colour of its zone's state. A tap loads the zone, or shows it once it is loaded.
class AdsDebugPanelZoneButton : public AbstractDebugButton {
public:
    static constexpr Color ShownColor{0.08f, 0.61f, 1};
    static constexpr Color LoadedColor{0.57f, 1, 0.53f};
    static constexpr Color LoadingColor{1, 0.51f, 0};
    static constexpr Color EmptyColor{1, 0.32f, 0.38f};

    void Init(wisp::AdType adType, IAdsZone& zone, IMediationTestSuiteController& controller);
    void Click() override;

    wisp::AdType AdType() const { return _adType; }
    IAdsZone& AdsZone() const { return *_adsZone; }

private:
    void FrameUpdate() override;
    /// False for a back-fill zone while back-fill is off.
    bool IsUsable() const;
    Color StateColor() const;

    IMediationTestSuiteController* _controller = nullptr;
    IAdsZone* _adsZone = nullptr;
    wisp::AdType _adType{};
};

/// The grid of the mediation's zones.
class AdsDebugPanel : public AbstractDebugList {
public:
    void Describe(Fields& fields) override;

    /// Builds the grid, the first time that there are zones.
    void Init();
    void SetState(bool state);
    void Refresh(AdType adType);
    void Refresh(MediationNetwork network);

private:
    void ShowOnly(bool titles, const std::function<bool(const AdsDebugPanelZoneButton&)>& passes);

    IMediationTestSuiteController* _controller = nullptr;
    std::string _zoneButtonTemplate;
};

} // namespace wisp
