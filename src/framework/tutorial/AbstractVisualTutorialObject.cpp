/*
 * Lifts a hint's objects above the shadow while it is shown, and puts them back when it ends. Each
 * lift adds an entry to _layers, and HideTutorial empties that list from its end, so the next
 * showing starts with none.
 */
#include "framework/tutorial/AbstractVisualTutorialObject.h"

#include "engine/core/Core.h"
#include "framework/tutorial/Shadow.h"
#include "framework/tutorial/TutorialController.h"

namespace wisp {

void TutorialRotationSettings::Describe(Fields& fields) {
    fields.Authored("autoRotation", autoRotation).Authored("manualRotationZ", manualRotationZ);
}

void VisualTutorialObjectBase::Describe(Fields& fields) {
    AbstractTutorialObject::Describe(fields);
    fields.Authored("repeatDelayTime", _repeatDelayTime)
        .Authored("withShadow", _withShadow)
        .Authored("rotationSettings", _rotationSettings)
        .Authored("additionalObjects", _additionalObjects);
}

void VisualTutorialObjectBase::ShowTutorial() {
    AbstractTutorialObject::ShowTutorial();
    if (!_withShadow)
        return;
    Lift(GetObject());
    for (Object* object : _additionalObjects)
        if (object)
            Lift(*object);
    _tutorialController->GetShadow().Show();
}

void VisualTutorialObjectBase::HideTutorial() {
    AbstractTutorialObject::HideTutorial();
    if (!_withShadow)
        return;
    // Backwards, so that an object inside one that was lifted before it ends on its real layer.
    for (; !_layers.empty(); _layers.pop_back())
        if (const auto& [object, layer] = _layers.back(); object)
            object->SetTreeLayer(layer);
    // The shadow takes a moment to fade, so the objects are back on their layers while it is still
    // visible.
    _tutorialController->GetShadow().Hide();
}

float VisualTutorialObjectBase::VisualRotationZ() const {
    if (!_rotationSettings.autoRotation)
        return _rotationSettings.manualRotationZ;
    // An object at y = 3 gets 0, one at y = -3 gets 180, and so does one at exactly 0.
    return GetTransform().Position().y > 0 ? 0 : 180;
}

void VisualTutorialObjectBase::Lift(Object& object) {
    // The layer has to be read before the next line overwrites it. A child lifted after its parent
    // is therefore recorded on TutorialLayer, and leaves it only when the parent's tree is
    // restored.
    _layers.emplace_back(&object, object.GetLayer());
    object.SetTreeLayer(TutorialController::TutorialLayer);
}

} // namespace wisp
