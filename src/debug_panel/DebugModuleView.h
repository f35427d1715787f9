#pragma once

#include "engine/base/Handle.h"
#include "engine/core/Component.h"

namespace wisp {

class AbstractDebugModule;
class Label;
class ScrollRectBuilder;

/// Shows one page at a time.
class DebugModuleView : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(AbstractDebugModule& module);
    void Hide();
    /// After the shown page has gained, lost or swapped widgets.
    void Refit();

    AbstractDebugModule* CurrentModule() const;
    ScrollRectBuilder& Builder() const;

private:
    Handle<ScrollRectBuilder> _scrollRectBuilder;
    Handle<Label> _moduleTitleLabel;
    Handle<AbstractDebugModule> _currentModule;
};

} // namespace wisp
