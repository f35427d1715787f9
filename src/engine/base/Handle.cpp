/*
 * Raises the error for following an empty handle, with the handle's type in its message.
 */
#include "engine/base/Handle.h"

#include "engine/base/TypeName.h"

#include <stdexcept>

namespace wisp {

void ThrowEmptyHandle(const std::type_info& handleType) {
    throw std::logic_error(TypeName(handleType) + " is empty, or its target has been destroyed");
}

} // namespace wisp
