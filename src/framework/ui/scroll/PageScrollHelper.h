#pragma once

#include "engine/core/Component.h"

namespace wisp {

class PagedScrollableArea;

/// Gives pages to its `scrollableArea`, by default the one on its object.
class PageScrollHelper : public Component {
public:
    Event<> OnStartScrolling;
    Event<> OnScroll;
    Event<> OnEndScroll;
    Event<int> OnPageChanged;
    Event<int> OnPinToPageComplete;

    void Describe(Fields& fields) override;

    PagedScrollableArea& ScrollableArea() const;
    const std::vector<Handle<Transform>>& Items() const { return _items; }
    int CurrentItemIndex() const;
    float MinVelocityForPinElements() const { return _minVelocityForPinElements; }
    /// Whether the area takes swipes.
    bool SwipeEnabled() const;
    void SetSwipeEnabled(bool enabled);

    /// Lays the pages out, `offset` apart.
    void SetElements(std::vector<Handle<Transform>> elements, float offset);
    /// To the nearest page that exists. Both move along x only.
    Tween MoveToPos(int index, float time, Callback<> callback = {});
    void MoveToPos(int index);

    /// How far the area is scrolled when it shows this page.
    float PageDistance(int index) const;
    /// Of two equally near, the earlier.
    int NearestPage(float distance) const;
    /// Multiplies how far a flick of this velocity carries.
    virtual float SensitivityMultiplier(float /*velocity*/) const { return 1; }

protected:
    void OnActivate() override;

    virtual void OnScrollableAreaScroll(PagedScrollableArea&) { OnScroll(); }
    virtual void OnScrollableAreaStartScroll() { OnStartScrolling(); }
    virtual void OnScrollableAreaEndScroll() { OnEndScroll(); }
    virtual void OnScrollableAreaPageChanged(int index) { OnPageChanged(index); }
    virtual void OnScrollableAreaPinToPageComplete(int index) { OnPinToPageComplete(index); }

private:
    float ContentXOf(int index) const;

    Handle<PagedScrollableArea> _scrollableArea;
    std::vector<Handle<Transform>> _items;
    float _offset = 15.5f;
    float _minVelocityForPinElements = 1;
};

} // namespace wisp
