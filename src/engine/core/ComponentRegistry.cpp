/*
 * Keeps two tables, from name to type and from type to maker, which WISP_COMPONENT fills through
 * Add.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/base/TypeName.h"
#include "engine/core/Component.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace wisp::ComponentRegistry {
namespace {

struct Table {
    // The keys are views, so the names must outlive the table; the macro passes string literals.
    std::unordered_map<std::string_view, const std::type_info*> types;
    std::unordered_map<std::type_index, Maker> makers;
};

// Built on first use, because Add runs from static initialisers whose order across source files is
// not fixed.
Table& GetTable() {
    static Table table;
    return table;
}

} // namespace

bool Add(std::string_view name, const std::type_info& type, Maker make) {
    if (!GetTable().types.emplace(name, &type).second)
        throw std::logic_error("Two components are named " + std::string(name));
    GetTable().makers.emplace(type, make);
    // Gives the macro a value to initialise its static with.
    return true;
}

const std::type_info* Find(std::string_view name) {
    const auto entry = GetTable().types.find(name);
    return entry == GetTable().types.end() ? nullptr : entry->second;
}

std::unique_ptr<Component> Make(const std::type_info& type) {
    const auto entry = GetTable().makers.find(type);
    if (entry == GetTable().makers.end())
        throw std::logic_error(TypeName(type) + " is not declared with WISP_COMPONENT");
    return entry->second();
}

} // namespace wisp::ComponentRegistry
