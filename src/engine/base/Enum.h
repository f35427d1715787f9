#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an enumeration whose member names are known at run time:
///
///     WISP_ENUM(LevelId, Logo, MenuMain, Debug = 10);
///
/// Explicit values must be plain decimal numbers.
#define WISP_ENUM(Type, ...)                                                                                 \
    enum class Type;                                                                                         \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Type) {                                      \
        return #__VA_ARGS__;                                                                                 \
    }                                                                                                        \
    enum class Type { __VA_ARGS__ }

namespace wisp {

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

/// The members of one enumeration, in the order declared.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    std::span<const Member> Members() const { return _members; }
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> _members;
};

/// The member's name; empty for a value that has none.
template <NamedEnum E>
std::string_view NameOf(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTable::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumTable::Of<E>().Members())
        values.push_back(static_cast<E>(member.value));
    return values;
}

} // namespace wisp
