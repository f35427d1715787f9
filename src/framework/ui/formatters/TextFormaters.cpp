/*
 * Arranges labels and objects around them once the texts have their final size. Activation and a
 * change of language both start a routine that waits for the end of the frame, lets the derived
 * class lay things out, and then raises an event. The curved text stands apart: it skips that
 * routine and reshapes its characters as soon as its label reports a new text.
 */
#include "framework/ui/formatters/TextFormaters.h"

#include "engine/core/Core.h"
#include "engine/input/Collider.h"
#include "engine/text/Label.h"
#include "framework/neighbours/ILocalizationController.h"

namespace wisp {

WISP_COMPONENT(HorizontalCenteringTextFormater);
WISP_COMPONENT(SidePivotFormater);
WISP_COMPONENT(VerticalListFormater);
WISP_COMPONENT(CurvedText);

void AbstractTextFormater::Describe(Fields& fields) {
    fields.Injected(_localizationController);
}

void AbstractTextFormater::OnActivate() {
    Listen(_localizationController->OnLocalizationChange, &AbstractTextFormater::StartRebuild);
    StartRebuild();
}

Routine AbstractTextFormater::RebuildLater() {
    co_await EndOfFrame();
    Rebuild();
    // Raised after the layout, so listeners can read its results.
    OnRebuild();
}

void HorizontalCenteringTextFormater::Describe(Fields& fields) {
    AbstractTextFormater::Describe(fields);
    fields.Authored("offset", _offset).Authored("list", _list);
}

void HorizontalCenteringTextFormater::Rebuild() {
    auto labels = _list;
    // Works on a copy, so a label that is switched off now is back in the row at a later rebuild
    // once it is active.
    std::erase_if(labels, [](const Label* label) { return !label || !label->GetObject().IsActiveSelf(); });
    // Starting one gap short leaves n - 1 gaps for n labels. Widths 2 and 4 with an offset of 1
    // total 7, so the row runs from -3.5 to 3.5 and the labels' centres go to -2.5 and 1.5.
    float total = -_offset;
    for (const Label* label : labels)
        total += label->RenderedSize().x + _offset;
    float cursor = -total / 2;
    for (const Label* label : labels) {
        const float width = label->RenderedSize().x;
        label->GetTransform().SetLocalX(cursor + width / 2);
        cursor += width + _offset;
        if (auto* collider = label->GetObject().Get<BoxCollider>())
            collider->SetBox({width, collider->Size().y}, collider->Center());
    }
}

void SidePivotFormater::PivotData::Describe(Fields& fields) {
    fields.Authored("transform", transform).Authored("offset", offset);
}

void SidePivotFormater::Describe(Fields& fields) {
    AbstractTextFormater::Describe(fields);
    fields.Required("textMesh", _textMesh)
        .Authored("rightPivot", _rightPivot)
        .Authored("leftPivot", _leftPivot);
}

void SidePivotFormater::Rebuild() {
    const auto place = [](Transform* pivot, float x) {
        if (pivot)
            pivot->SetPlanePosition({x, pivot->Position().y});
    };
    const Rect text = _textMesh->Bounds();
    // Positive offsets point outwards on both sides: a text from -2 to 3 with offsets of 0.5 puts
    // the pivots at 3.5 and -2.5.
    place(_rightPivot.transform, text.max.x + _rightPivot.offset);
    place(_leftPivot.transform, text.min.x - _leftPivot.offset);
}

void VerticalListFormater::Describe(Fields& fields) {
    AbstractTextFormater::Describe(fields);
    fields.Authored("offset", _offset).Authored("list", _list);
}

void VerticalListFormater::Rebuild() {
    float y = 0;
    for (const Handle<Label>& label : _list) {
        if (label->Text().empty())
            continue;
        // Heights 2 and 1 with an offset of 0.5 put the labels at 0 and -2.5.
        label->GetTransform().SetLocalY(y);
        y -= label->RenderedSize().y + _offset;
    }
    _height = y - _offset;
}

void CurvedText::Describe(Fields& fields) {
    AbstractTextFormater::Describe(fields);
    fields.Required("label", _label).Authored("curve", _curve).Authored("curveScale", _curveScale);
}

void CurvedText::OnActivate() {
    // The base's OnActivate is not called, so neither the language event nor the end-of-frame wait
    // applies here.
    Listen(_label->OnTextChanged, &CurvedText::Bend);
    Bend();
}

void CurvedText::Bend() {
    // Of the text's width: how far ahead the slope is measured.
    constexpr float Lookahead = 0.0001f;
    const Rect text = _label->LocalBounds();
    // The width is a divisor below, so an empty extent must stop here.
    if (text.Width() <= 0)
        return;
    const float boxWidth = _label->Format().box.x;
    // A text 2 wide in a box 4 wide at scale 0.25 rises by up to 0.125 where the curve is 1.
    // Without a box width the scale applies in full.
    const float height = _curveScale * (boxWidth > 0 ? text.Width() / boxWidth : 1);
    const auto characters = _label->Characters();
    for (size_t i = 0; i < characters.size(); ++i) {
        if (!characters[i].IsVisible())
            continue;
        const Vec2 foot{characters[i].cell.Center().x, characters[i].baseline};
        const float x = (foot.x - text.min.x) / text.Width();
        const float lift = height * _curve.Evaluate(x);
        // Rise and run are both in the label's units, so the angle matches the curve as drawn, not
        // the normalised one.
        const float slope =
            std::atan2(height * _curve.Evaluate(x + Lookahead) - lift, text.Width() * Lookahead);
        const Affine bend = Affine::From(foot + Vec2(0, lift), Degrees(slope), {1, 1});
        TextCharacter::Corners corners = characters[i].Vertices();
        // Corners are taken relative to the foot, so a character turns about the middle of its
        // baseline before it is lifted.
        for (Vec2& corner : corners)
            corner = bend.Point(corner - foot);
        _label->SetCharacterVertices(i, corners);
    }
}

} // namespace wisp
