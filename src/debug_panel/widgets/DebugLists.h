#pragma once

#include "engine/base/Handle.h"
#include "engine/core/Component.h"

#include <vector>

namespace wisp {

class AbstractDebugModule;
class DebugBaseDropDown;
class DebugFactory;
class DebugWidget;
class ScrollRectBuilder;

/// Holds a list of widgets in a scroll view.
class AbstractScrollableObject : public Component {
public:
    const std::vector<Handle<DebugWidget>>& Items() const { return _items; }
    /// Closes the gaps of the items that are switched off, and answers the length of the rest.
    float Arrange() const;

protected:
    virtual ScrollRectBuilder& Builder() const = 0;
    /// The items' parent.
    virtual Object& RootObject() const;

    void AddItem(DebugWidget& item);
    void DestroyItems();

private:
    std::vector<Handle<DebugWidget>> _items;
};

/// A list that has its scroll view to itself.
class AbstractDebugList : public AbstractScrollableObject {
public:
    void Describe(Fields& fields) override;

protected:
    ScrollRectBuilder& Builder() const override;
    /// Arranges the items and fits the scroll view to them.
    void Refit() const;

    DebugFactory* _debugFactory = nullptr;

private:
    Handle<ScrollRectBuilder> _scrollRectBuilder;
};

/// The list of pages.
class ModulesListScrollableObject : public AbstractDebugList {
public:
    /// Builds each page, and a button for it.
    void Init(const std::vector<Handle<AbstractDebugModule>>& modules);
};

/// The options of whichever drop-down was tapped, over the rest of the panel. A tap beside them closes it.
class DebugOptionList : public AbstractDebugList {
public:
    void Open(DebugBaseDropDown& dropDown);
    void Close();

private:
    void OnActivate() override;
};

} // namespace wisp
