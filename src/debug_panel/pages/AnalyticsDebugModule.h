#pragma once

#include "debug_panel/AbstractDebugModule.h"
#include "framework/core/SerializedPrefs.h"

#include <map>

namespace wisp {

class IDebugService;

struct AnalyticsPanelData;
struct LogMessage;

/// The analytics' lines of the log, filtered by events group, beside the page and in an overlay on the game.
class AnalyticsDebugModule : public AbstractDebugModule {
public:
    static constexpr float OverlayAlphaStep = 0.05f;

    void Describe(Fields& fields) override;
    std::string ModuleName() const override { return "Analytics"; }
    float GetLength() const override;
    void Show() override;
    void Hide() override;

    void OverlayIncAlpha() { ChangeOverlayAlpha(OverlayAlphaStep); }
    void OverlayDecAlpha() { ChangeOverlayAlpha(-OverlayAlphaStep); }

private:
    Object* Parent() const override;
    void InitInner() override;
    void InitOverlay();
    void InitFilters();
    void ChangeOverlayAlpha(float change);
    void OnLog(const LogMessage& message);
    /// Builds the text only if one of the two views shows.
    void Refresh();
    const AnalyticsPanelData& Area() const;

    IDebugService* _debugService = nullptr;
    SerializedPrefsFloat _overlayAlpha{"ANALYTICS_OVERLAY_ALPHA", 0.3f};
    std::vector<std::string> _logMessages;
    /// By filter word.
    std::map<std::string_view, bool> _tagsAvailability;
    bool _enableLogView = false;
};

} // namespace wisp
