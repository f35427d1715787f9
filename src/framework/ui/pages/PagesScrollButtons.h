#pragma once

#include "engine/base/Enum.h"
#include "framework/ui/buttons/AbstractButton.h"

namespace wisp {

class PagesScroll;

/// One element of a PagesScroll, which decides whether a tap is meant for it.
class PagesScrollElement : public AbstractButton {
public:
    void Init(PagesScroll& pagesScroll);
    /// The element's own action.
    virtual void Click() {}

private:
    void ButtonAction() override;

    Handle<PagesScroll> _pagesScroll;
};

WISP_ENUM(ScrollDirection, Right, Left);

/// Moves a PagesScroll, by default the one above it, by one element.
class PagesScrollOffsetButton : public AbstractButton {
public:
    void Describe(Fields& fields) override;

    virtual void Show();
    virtual void Hide();

private:
    void OnCreate() override;
    void ButtonAction() override;

    ScrollDirection _direction = ScrollDirection::Right;
    float _duration = 1.2f;
    Handle<PagesScroll> _pagesScroll;
};

} // namespace wisp
