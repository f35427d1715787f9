#pragma once

#include "framework/tutorial/AbstractVisualTutorialObject.h"
#include "framework/tutorial/tutors/AbstractTutor.h"

namespace wisp {

struct TapTutorialObjectSettings : AbstractTutorialObjectSettings {
    Vec3 position;
};

/// A hand that taps twice on a spot.
class TapTutor : public AbstractTutor<TapTutorialObjectSettings> {
public:
    void Hide() override;
    /// Keeps its own depth.
    void SetPosition(Vec3 position);

private:
    void Animate(const Sequence& loop, const TapTutorialObjectSettings& settings) override;
};

/// Asks for a tap on its target.
class TapTutorialObject : public AbstractVisualTutorialObject<TapTutorialObjectSettings> {
public:
    void Describe(Fields& fields) override;

    TapTutorialObjectSettings GetSettings() override;
    void ShowTutorial() override;
    void HideTutorial() override;

private:
    Vec3 _offset;
};

/// The same, with a hand that stays on a target which moves.
class MovingTapTutorialObject : public TapTutorialObject {
private:
    void FrameUpdate() override;
};

} // namespace wisp
