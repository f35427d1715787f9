#pragma once

#include "engine/core/Component.h"

namespace wisp {

/// Tells the outline shader how densely its object's sprite is packed, so that the outline is equally wide
/// with every atlas.
class SpriteRendererAtlasOutlining : public Component {
private:
    void OnFirstFrame() override { Start(PassScale()); }
    Routine PassScale();
};

} // namespace wisp
