#pragma once

#include "engine/core/Layer.h"
#include "framework/tutorial/AbstractTutorialObject.h"

namespace wisp {

struct TutorialRotationSettings {
    bool autoRotation = true;
    float manualRotationZ = 0;

    void Describe(Fields& fields);
};

/// What every hint tells its tutor.
struct AbstractTutorialObjectSettings {
    /// Between two plays of the animation.
    float repeatDelayTime = 0;
    float visualRotationZ = 0;
};

/// A hint that is seen. `withShadow`, it dims the screen and lifts its object and its `additionalObjects`
/// above the shadow, where they alone can be touched.
class VisualTutorialObjectBase : public AbstractTutorialObject {
public:
    void Describe(Fields& fields) override;

    void ShowTutorial() override;
    void HideTutorial() override;

protected:
    /// Turns the hand so that it comes from the middle of the screen, unless an angle is authored.
    float VisualRotationZ() const;

    float _repeatDelayTime = 2;

private:
    void Lift(Object& object);

    bool _withShadow = false;
    TutorialRotationSettings _rotationSettings;
    std::vector<Handle<Object>> _additionalObjects;
    /// What is lifted, with the layer that it came from.
    std::vector<std::pair<Handle<Object>, Layer>> _layers;
};

/// T is the kind of AbstractTutorialObjectSettings that its tutor takes.
template <class T>
class AbstractVisualTutorialObject : public VisualTutorialObjectBase {
public:
    virtual T GetSettings() = 0;
};

} // namespace wisp
