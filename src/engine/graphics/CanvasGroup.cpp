/*
 * Describes the group's one field, its alpha, which starts at 1.
 */
#include "engine/graphics/CanvasGroup.h"

#include "engine/core/Core.h"

namespace wisp {

WISP_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields.Authored("alpha", _alpha);
}

} // namespace wisp
