#pragma once

#include "repair/Props.h"
#include "repair/animations/AbstractAnim.h"

namespace wisp {

/// Moves and turns elements between their places, where they are when it is made, and their pose when
/// taken out.
class UniversalAnim : public AbstractAnim {
public:
    struct Elements {
        float delay = 0;
        /// From an element's place.
        Vec2 extractedPos{0, 0};
        Transforms movindElems;
        float angle = 0;
        Transforms rotatedElems;
        Transforms rotatedScrews;
        /// They show while it is fastened.
        Sprites hidingElemsSprRenderer;
        /// Stopped as the motion starts.
        Effects particles;
        Effects particlesToStart;
    };

    explicit UniversalAnim(Elements elements);

protected:
    enum class Pose { InPlace, TakenOut };

    /// Waits out the delay and switches the effects.
    Routine Begin();
    void MoveInto(Pose pose, float time);
    void TurnScrews(Pose pose, float time);

    Elements _elements;

private:
    std::vector<Vec3> _places;
};

/// Fastens. Its elements hang taken out from the start.
class BindingAnim : public UniversalAnim {
public:
    using UniversalAnim::UniversalAnim;

    void SetBrokenPose() override { MoveInto(Pose::TakenOut, 0); }

private:
    Routine Steps(float time) override;
};

/// Takes apart.
class ExtractionAnim : public UniversalAnim {
public:
    using UniversalAnim::UniversalAnim;

private:
    Routine Steps(float time) override;
};

} // namespace wisp
