/*
 * Passes taps on a carousel's elements and on its offset buttons to the PagesScroll that moves
 * them. An element hands itself over, and the scroll decides what the tap does; an offset button
 * asks for a step of one element. An element needs Init before its first tap, as it uses the
 * scroll unchecked.
 */
#include "framework/ui/pages/PagesScrollButtons.h"

#include "engine/core/Core.h"
#include "engine/input/UIItem.h"
#include "framework/ui/pages/PagesScroll.h"

namespace wisp {

WISP_COMPONENT(PagesScrollElement);
WISP_COMPONENT(PagesScrollOffsetButton);

void PagesScrollElement::Init(PagesScroll& pagesScroll) {
    _pagesScroll = &pagesScroll;
}

void PagesScrollElement::ButtonAction() {
    constexpr float ScrollSeconds = 1;
    _pagesScroll->ClickScrollElement(*this, ScrollSeconds);
}

void PagesScrollOffsetButton::Describe(Fields& fields) {
    AbstractButton::Describe(fields);
    fields.Authored("direction", _direction)
        .Authored("duration", _duration)
        .Authored("pagesScroll", _pagesScroll);
}

void PagesScrollOffsetButton::Show() {
    constexpr float ShowSeconds = 0.3f;
    // A Hide still under way would otherwise shrink the button while this enlarges it.
    KillTweens();
    ScaleTo(1, ShowSeconds).Ease(Ease::OutBack);
}

void PagesScrollOffsetButton::Hide() {
    constexpr float HideSeconds = 0.1f;
    KillTweens();
    ScaleTo(0, HideSeconds).Ease(Ease::InBack);
}

void PagesScrollOffsetButton::OnCreate() {
    AbstractButton::OnCreate();
    // An authored scroll takes precedence; the search upwards only fills an empty handle.
    if (!_pagesScroll)
        _pagesScroll = GetObject().GetInParents<PagesScroll>();
    // A scroll that heard this press would take it for a drag, and refuse to move.
    _uiItem->SetExclusive(true);
}

void PagesScrollOffsetButton::ButtonAction() {
    _pagesScroll->ScrollWithOffset(_direction == ScrollDirection::Right ? 1 : -1, _duration);
}

} // namespace wisp
