/*
 * Applies WISP_COMPONENT to a class that adds nothing to Component.
 */
#include "framework/device/IPhoneXEditorPattern.h"

#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(IPhoneXEditorPattern);

} // namespace wisp
