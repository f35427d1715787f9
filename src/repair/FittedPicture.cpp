/*
 * Builds a picture's sprites under a child of the object and measures its bounds, from which the
 * scales that fit it to a length or a circle are worked out.
 */
#include "repair/FittedPicture.h"

#include "engine/core/Core.h"
#include "engine/pictures/PictureLibrary.h"

#include <cmath>

namespace wisp {

WISP_COMPONENT(FittedPicture);

void FittedPicture::Describe(Fields& fields) {
    fields.Authored("picture", _picture).Authored("size", _size).Injected(_pictures);
}

void FittedPicture::OnCreate() {
    if (_picture.empty())
        return;
    Show(_picture);
    GetTransform().SetLocalScale(ScaleToFit(_size));
}

void FittedPicture::Show(std::string_view picture) {
    const auto entry = _pictures->Get(picture);
    // Bounds of 4 by 3 give a longer side of 4 and a diagonal of 5. A picture without bounds
    // counts as a unit square, which keeps the scales from dividing by zero.
    const Rect bounds = entry.picture->Bounds(*entry.part).value_or(Rect::Around({0, 0}, {1, 1}));
    _longerSide = std::max(bounds.Width(), bounds.Height());
    _diagonal = std::hypot(bounds.Width(), bounds.Height());

    Object& sprites = GetObject().CreateChild("Sprites");
    sprites.GetTransform().SetLocalPosition({-bounds.Center(), 0});
    _pictures->BuildPicture(sprites, picture);
}

} // namespace wisp
