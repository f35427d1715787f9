#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

/// In a component's source file: lets templates name the class, and objects that carry it be cloned.
#define WISP_COMPONENT(Type)                                                                                 \
    [[maybe_unused]] static const bool registered##Type =                                                    \
        ::wisp::ComponentRegistry::Add(#Type, typeid(Type), []() -> std::unique_ptr<::wisp::Component> {     \
            return std::make_unique<Type>();                                                                 \
        })

namespace wisp {

class Component;

/// The component classes of the program. It is filled before main and never changes afterwards.
namespace ComponentRegistry {

using Maker = std::unique_ptr<Component> (*)();

bool Add(std::string_view name, const std::type_info& type, Maker make);
/// Null for an unknown name.
const std::type_info* Find(std::string_view name);
std::unique_ptr<Component> Make(const std::type_info& type);

} // namespace ComponentRegistry
} // namespace wisp
