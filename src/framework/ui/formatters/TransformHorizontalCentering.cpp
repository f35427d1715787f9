/*
 * Places a list of objects at equal steps along x, centred on 0. The step is either authored or
 * derived from how far out the end objects should go; an empty list is first filled from the
 * active children.
 */
#include "framework/ui/formatters/TransformHorizontalCentering.h"

#include "engine/core/Core.h"
#include "framework/util/TransformExtensions.h"

namespace wisp {

WISP_COMPONENT(TransformHorizontalCentering);

void TransformHorizontalCentering::Describe(Fields& fields) {
    fields.Authored("objects", _objects).Authored("extremeValue", _extremeValue).Authored("offset", _offset);
}

bool TransformHorizontalCentering::Call(const AuthoredCall& call) {
    if (call.method == "RebuildWithExtremeValue")
        RebuildWithExtremeValue();
    else if (call.method == "RebuildWithOffset")
        RebuildWithOffset();
    else if (call.method == "FillObjectList")
        FillObjectList();
    else
        return false;
    return true;
}

void TransformHorizontalCentering::RebuildWithExtremeValue() {
    // An extreme of -8 with five objects gives 16 / 4 = 4, so they go to -8, -4, 0, 4 and 8. The
    // lower limit of 1 prevents a division by zero for a single object.
    Spread(std::abs(_extremeValue) * 2 / std::max(Gaps(), 1.0f));
}

void TransformHorizontalCentering::RebuildWithOffset() {
    Spread(_offset);
}

void TransformHorizontalCentering::FillObjectList() {
    const auto children = TransformExtensions::GetChildsList(GetTransform(), /*onlyActive=*/true);
    _objects.assign(children.begin(), children.end());
}

float TransformHorizontalCentering::Gaps() {
    // Spread relies on this filling before it loops. A list once filled is kept, so children added
    // later need another FillObjectList.
    if (_objects.empty())
        FillObjectList();
    return static_cast<float>(_objects.size()) - 1;
}

void TransformHorizontalCentering::Spread(float spacing) {
    float x = -std::abs(spacing * Gaps() / 2);
    for (const Handle<Transform>& object : _objects)
        TransformExtensions::SetX(*object, std::exchange(x, x + spacing));
}

} // namespace wisp
