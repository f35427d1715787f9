/*
 * Registers two authored fields, which no code here reads.
 */
#include "debug_panel/aids/DebugScenePanel.h"

#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(DebugScenePanel);

void DebugScenePanel::Describe(Fields& fields) {
    fields.Authored("offset", _offset).Authored("objs", _objs);
}

} // namespace wisp
