/*
 * Splits the text of an enumeration's declaration into names and values, then looks members up in
 * either direction by linear search.
 */
#include "engine/base/Enum.h"

#include <algorithm>
#include <string>

namespace wisp {

// Counts as the compiler does: "Logo, MenuMain, Debug = 10" gives 0, 1 and 10, and a member after
// that would get 11.
EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (size_t start = 0; (start = declaration.find_first_not_of(", ", start)) != std::string_view::npos;) {
        const std::string_view entry = declaration.substr(start, declaration.find(',', start) - start);
        if (const size_t equals = entry.find('='); equals != std::string_view::npos)
            next = std::stoi(std::string(entry.substr(equals + 1)));
        // The name is a view into the declaration, which must outlive the table.
        _members.push_back({entry.substr(0, entry.find_first_of(" =")), next++});
        start += entry.size();
    }
}

std::string_view EnumTable::NameOf(int value) const {
    // Where members share a value, the first declared gives the name.
    const auto member = std::ranges::find(_members, value, &Member::value);
    return member == _members.end() ? std::string_view() : member->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto member = std::ranges::find(_members, name, &Member::name);
    return member == _members.end() ? std::nullopt : std::optional(member->value);
}

} // namespace wisp
