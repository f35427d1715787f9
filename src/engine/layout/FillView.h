#pragma once

#include "engine/base/Enum.h"
#include "engine/core/Component.h"

namespace wisp {

class Cameras;

/// To the view's very shape; evenly, until the view is covered; or only sideways, leaving y alone.
WISP_ENUM(FillMode, Stretch, Cover, Width);

/// Moves and scales its object so that what it draws fills the view of its camera: a sky, a veil, a floor.
class FillView : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void AfterFrameUpdate() override;

    FillMode _mode = FillMode::Stretch;
    /// What is to fill the view, in the object's space; by default all that it and its descendants draw.
    std::optional<Rect> _rect;
    /// In units, on every side: room to shake or sway in.
    float _margin = 0;
    Cameras* _cameras = nullptr;
};

} // namespace wisp
