#pragma once

#include "engine/core/Component.h"
#include "framework/ui/SingleTween.h"

namespace wisp {

class IContentService;
class ILocationService;
class ISessionService;
class LocationGuiCycleView;
class LocationTransitionController;
class Preferences;
class WispEventsSender;

namespace UserData {
struct LocationData;
}

/// The progress of a round, one segment for each cycle, and the signpost that takes its place when a move to
/// the next location is due. Both wait above the edge of the screen.
class LocationGuiCyclesPanel : public Component {
public:
    void Describe(Fields& fields) override;

    /// A segment that has risen shows it only on the return from an event, and otherwise at the next visit.
    void Refresh(const UserData::LocationData& locationData, bool returnFromEvent);
    bool IsActive(const UserData::LocationData& locationData) const;

    void ShowImmediate();
    void HideImmediate();
    void Hide();
    /// Slides the signpost in, if there is one.
    void ShowLocationLinking();
    /// Stars fly to that place, and then the bar leaves.
    void StarAnim(Transform& endWp);
    void ForceResetProgressBar();

private:
    void OnActivate() override;

    void ReportFullBar();
    void RefreshCycleViews(const UserData::LocationData& locationData, bool returnFromEvent);

    WispEventsSender* _wispEventsSender = nullptr;
    IContentService* _contentService = nullptr;
    ILocationService* _locationService = nullptr;
    ISessionService* _sessionService = nullptr;
    LocationTransitionController* _transitionController = nullptr;
    Preferences* _preferences = nullptr;
    std::vector<Handle<LocationGuiCycleView>> _cycleViews;
    std::vector<Handle<Transform>> _stars;
    Handle<Object> _progressView;
    Handle<Object> _nextLocationPanelParent;
    Handle<Object> _nextLocationPanel;
    /// For a pulse of the signpost's icon; the signpost animates itself.
    Tween _nextLevelIconTween;
    SingleTween _slide;
};

} // namespace wisp
