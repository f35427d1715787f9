/*
 * Turns a runtime type into a readable name by demangling it and cutting out namespaces.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace wisp {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. It returns null on failure, and the
    // raw name is used then.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view noise : {"wisp::", "(anonymous namespace)::"})
        for (size_t at = 0; (at = name.find(noise, at)) != std::string::npos;)
            name.erase(at, noise.size());
    return name;
}

} // namespace wisp
