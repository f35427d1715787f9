/*
 * Shows a long text in a scroll view. Refresh sets the text and marks the size as stale; the
 * scroll length follows after the frame update.
 */
#include "debug_panel/widgets/DebugLogView.h"

#include "debug_panel/widgets/ScrollRectBuilder.h"
#include "engine/core/Core.h"
#include "engine/text/Label.h"

namespace wisp {

namespace {

constexpr float Margin = 0.15f;

} // namespace

WISP_COMPONENT(DebugLogView);

void DebugLogView::Describe(Fields& fields) {
    fields.Required("logLabel", _logLabel).Required("scrollRect", _scrollRect);
}

void DebugLogView::OnCreate() {
    const float width = _scrollRect->Size().x;
    // With a width of 4 the text box is 3.7 wide and centred at 2, leaving 0.15 on either side.
    _logLabel->SetBox({width - 2 * Margin, 0});
    _logLabel->GetTransform().SetLocalPosition({width / 2, -Margin, 0});
}

void DebugLogView::SetState(bool state) {
    GetObject().SetActive(state);
}

void DebugLogView::Refresh(std::string text) {
    _logLabel->SetText(std::move(text));
    _resize = true;
}

void DebugLogView::AfterFrameUpdate() {
    // Clears the mark as it reads it.
    if (std::exchange(_resize, false))
        _scrollRect->Rebuild(_logLabel->RenderedSize().y + 2 * Margin);
}

} // namespace wisp
