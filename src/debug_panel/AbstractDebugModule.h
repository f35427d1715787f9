#pragma once

#include "debug_panel/widgets/DebugBaseDropDown.h"
#include "debug_panel/widgets/DebugLabels.h"
#include "debug_panel/widgets/DebugLists.h"
#include "engine/base/Event.h"

namespace wisp {

/// A page of the panel. To add one, derive from this and list it in "DebugPanel/DebugPanel".
class AbstractDebugModule : public AbstractScrollableObject {
public:
    using ButtonLabelGetter = std::function<std::string()>;

    Event<> OnShow;
    Event<> OnHide;

    void Describe(Fields& fields) override;

    /// Builds the page, once, and leaves it hidden.
    void Init();
    virtual std::string ModuleName() const = 0;
    /// In units.
    virtual float GetLength() const { return Arrange(); }
    virtual void Show();
    virtual void Hide();
    bool IsShown() const;

protected:
    /// The page's container: one made for it, unless it has a fixed area of the layout.
    virtual Object* Parent() const;
    virtual void InitInner() = 0;

    // Each adds its widget to the end of the page.
    DebugBaseButton& CreateButton(const std::string& label, std::function<void()> click);
    /// Its caption is read again after every tap, and whenever the page is shown.
    DebugBaseButton& CreateButton(ButtonLabelGetter labelGetter, std::function<void()> click);
    DebugBaseDropDown& CreateDropDown(DebugOptions values, int defaultValue = 0);
    DebugLabel& CreateLabel(std::string title, std::string text = {});
    DebugSeparatorLabel& CreateSeparator(std::string title = {});

    /// Makes an authored button behave as one created with a getter.
    void InitButton(DebugBaseButton& button, ButtonLabelGetter labelGetter, std::function<void()> click);
    void RefreshCaptions();

    DebugPanel* _debugPanel = nullptr;

private:
    ScrollRectBuilder& Builder() const final;
    Object& RootObject() const final { return *Parent(); }

    DebugFactory* _debugFactory = nullptr;
    Handle<Object> _parent;
    std::vector<std::pair<Handle<DebugBaseButton>, ButtonLabelGetter>> _captions;
};

} // namespace wisp
