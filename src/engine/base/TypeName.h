#pragma once

#include <string>
#include <typeinfo>

namespace wisp {

/// A class's name as written, without our namespace.
std::string TypeName(const std::type_info& type);

} // namespace wisp
