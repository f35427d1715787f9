/*
 * Fits a widget's label, image and collider to the cell it is given, skipping those it lacks.
 */
#include "debug_panel/widgets/DebugWidget.h"

#include "engine/core/Core.h"
#include "engine/graphics/RectRenderer.h"
#include "engine/input/Collider.h"
#include "engine/text/Label.h"

namespace wisp {

namespace {

constexpr float Gap = 0.1f;
constexpr Vec2 TextMargin{0.4f, 0.12f};

} // namespace

void DebugWidget::Describe(Fields& fields) {
    fields.Authored("label", _label).Authored("image", _image);
}

void DebugWidget::SetSize(Vec2 size) {
    if (_label)
        _label->SetBox(size - TextMargin);
    // The image is 0.1 smaller than the cell, which separates neighbours, while the collider fills
    // the cell.
    if (_image)
        _image->SetSize(size - Gap);
    if (auto* collider = GetObject().Get<BoxCollider>())
        collider->SetBox(size);
}

} // namespace wisp
