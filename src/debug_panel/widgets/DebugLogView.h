#pragma once

#include "engine/base/Handle.h"
#include "engine/core/Component.h"

#include <string>

namespace wisp {

class Label;
class ScrollRectBuilder;

/// A long text in a scroll view.
class DebugLogView : public Component {
public:
    void Describe(Fields& fields) override;

    /// A text is worth building only while this is true.
    bool IsVisible() const { return IsActiveAndEnabled(); }
    void SetState(bool state);
    void Refresh(std::string text);

private:
    void OnCreate() override;
    /// Measuring lays the text out, so it is done once a frame however many lines came.
    void AfterFrameUpdate() override;

    Handle<Label> _logLabel;
    Handle<ScrollRectBuilder> _scrollRect;
    bool _resize = false;
};

using AnalyticsLogView = DebugLogView;

} // namespace wisp
