/*
 * Collects log messages with the analytics tag and shows those that pass the filters in two views,
 * one on the page and one as an overlay. OnLog stores a tagged message even while both views are
 * hidden, and Refresh rebuilds the whole text from that store. The widgets come ready made from
 * the current panel view, so InitInner adopts and wires them instead of creating them.
 */
#include "debug_panel/pages/AnalyticsDebugModule.h"

#include "debug_panel/DebugPanel.h"
#include "debug_panel/widgets/DebugLogView.h"
#include "engine/core/Core.h"
#include "engine/graphics/RectRenderer.h"
#include "framework/logging/IDebugService.h"
#include "framework/logging/LogMessage.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace wisp {

namespace {

constexpr std::string_view LogTag = "ANALYTICS";
constexpr std::array<std::string_view, 7> AnalyticsTags{"FirstLaunch",  "Funnels", "FTUE",    "CTR_KOVA",
                                                        "CR_PUSH_RATE", "CR_ADS",  "PROPERTY"};
constexpr float VerticalLength = 23;
constexpr float HorizontalLength = 7;

} // namespace

WISP_COMPONENT(AnalyticsDebugModule);

void AnalyticsDebugModule::Describe(Fields& fields) {
    AbstractDebugModule::Describe(fields);
    fields.InjectedIfBound(_debugService);
    _overlayAlpha.Describe(fields);
}

const AnalyticsPanelData& AnalyticsDebugModule::Area() const {
    return _debugPanel->CurrentPanelView().analyticsPanelData;
}

Object* AnalyticsDebugModule::Parent() const {
    return Area().parent;
}

float AnalyticsDebugModule::GetLength() const {
    return _debugPanel->PanelOrientationValue() == PanelOrientation::Vertical ? VerticalLength
                                                                              : HorizontalLength;
}

void AnalyticsDebugModule::InitInner() {
    // Inactive widgets are included, or ones hidden in the layout would be missed here. Without
    // the log service all of them are hidden and left unwired.
    for (DebugWidget* widget : Parent()->GetAllInChildren<DebugWidget>(Search::IncludeInactive)) {
        widget->GetObject().SetActive(_debugService != nullptr);
        AddItem(*widget);
    }
    if (!_debugService)
        return;
    _debugService->OnRawLog.Subscribe(this, &AnalyticsDebugModule::OnLog);
    InitOverlay();
    InitFilters();
}

void AnalyticsDebugModule::InitOverlay() {
    const auto toggle = [this] {
        _enableLogView = !_enableLogView;
        // Comes before Refresh, which builds nothing while it finds both views hidden.
        Area().commonAnalyticsLogView->SetState(_enableLogView);
        Refresh();
    };
    InitButton(
        *Area().overlayButton, [this] { return fmt::format("Log overlay: {}", EnabledText(_enableLogView)); },
        toggle);
    Area().incAlphaButton->Init("Opacity +", {this, &AnalyticsDebugModule::OverlayIncAlpha});
    Area().decAlphaButton->Init("Opacity -", {this, &AnalyticsDebugModule::OverlayDecAlpha});
    Area().alphaLabel->SetTitle("Opacity");
    // A change of zero applies the stored opacity to the background and the label.
    ChangeOverlayAlpha(0);
}

void AnalyticsDebugModule::InitFilters() {
    const auto& buttons = Area().filterButtons;
    for (const std::string_view word : AnalyticsTags) {
        // Matched by the word inside the button's name. A word with no button gets no filter
        // entry, so it lets no lines through.
        const auto button = std::ranges::find_if(
            buttons, [word](DebugBaseButton* each) { return each->Name().find(word) != std::string::npos; });
        if (button == buttons.end())
            continue;
        // References into a std::map survive later insertions, so the lambdas can keep this one.
        // Each filter starts switched on.
        bool& available = _tagsAvailability[word] = true;
        const auto toggle = [this, &available] {
            available = !available;
            Refresh();
        };
        InitButton(
            **button,
            [word, &available] { return fmt::format("{} module: {}", word, EnabledText(available)); },
            toggle);
    }
}

void AnalyticsDebugModule::ChangeOverlayAlpha(float change) {
    // Clamped before saving: 0.98 plus a step of 0.05 gives 1, not 1.03.
    const float alpha = Clamp01(_overlayAlpha.Value() + change);
    _overlayAlpha.SetValue(alpha);
    Area().overlayBg->SetColor(Color().WithAlpha(alpha));
    // Rounded to two places, so float noise from repeated steps stays out of the label.
    Area().alphaLabel->SetText(fmt::format("{:g}", std::round(alpha * 100) / 100));
}

void AnalyticsDebugModule::Show() {
    AbstractDebugModule::Show();
    Area().debugPanelAnalyticsLogView->SetState(true);
    Refresh();
}

void AnalyticsDebugModule::Hide() {
    AbstractDebugModule::Hide();
    Area().debugPanelAnalyticsLogView->SetState(false);
}

void AnalyticsDebugModule::OnLog(const LogMessage& message) {
    if (message.tag != LogTag)
        return;
    _logMessages.push_back(message.GetMessage(true, false));
    Refresh();
}

void AnalyticsDebugModule::Refresh() {
    if (!IsShown() && !Area().commonAnalyticsLogView->IsVisible())
        return;
    std::string text;
    // Runs backwards, so the newest line is on top. A line needs one enabled word to appear, and
    // with every filter off the text is empty.
    for (auto line = _logMessages.rbegin(); line != _logMessages.rend(); ++line) {
        const auto passes = [&](const auto& filter) {
            return filter.second && line->find(filter.first) != std::string::npos;
        };
        if (std::ranges::any_of(_tagsAvailability, passes))
            text.append(text.empty() ? "" : "\n").append(*line);
    }
    Area().commonAnalyticsLogView->Refresh(text);
    Area().debugPanelAnalyticsLogView->Refresh(text);
}

} // namespace wisp
