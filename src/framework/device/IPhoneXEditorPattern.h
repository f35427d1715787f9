#pragma once

#include "engine/core/Component.h"

namespace wisp {

/// Marks the outline of a notched screen in a scene, as a guide for whoever lays it out.
class IPhoneXEditorPattern : public Component {};

} // namespace wisp
