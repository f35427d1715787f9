#pragma once

#include "engine/base/Enum.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

#include <span>
#include <unordered_map>

namespace wisp {

/// From each object and component of a tree to its copy.
using CloneMap = std::unordered_map<const Owner*, Owner*>;

/// A plain struct whose members are authored.
template <class T>
concept Record = !std::is_base_of_v<Owner, T> && requires(T & record, Fields& fields) {
    record.Describe(fields);
};

// What an authored field can be. Another type joins with a `Read` overload of its own in our namespace.

void Read(const Node& node, bool& value);
void Read(const Node& node, int& value);
void Read(const Node& node, float& value);
void Read(const Node& node, double& value);
void Read(const Node& node, std::string& value);
/// [x, y], or one number for both.
void Read(const Node& node, Vec2& value);
/// [x, y, z] or [x, y].
void Read(const Node& node, Vec3& value);
/// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
void Read(const Node& node, Color& value);
/// [left, bottom, right, top].
void Read(const Node& node, Rect& value);
/// Kept as written, for its owner to make sense of.
void Read(const Node& node, Node& value);
template <NamedEnum E>
void Read(const Node& node, E& value);
/// An object, or a component or interface on it; see Node::Reference.
template <class T>
void Read(const Node& node, Handle<T>& value);
template <class T>
void Read(const Node& node, std::vector<T>& value);
template <class T>
void Read(const Node& node, std::optional<T>& value);
template <Record T>
void Read(const Node& node, T& value);

template <class T>
T ReadAs(const Node& node) {
    T value{};
    Read(node, value);
    return value;
}

// Points the references inside a copied value at the copies.

template <class T>
void Remap(T&, const CloneMap&) {}
template <class T>
void Remap(Handle<T>& value, const CloneMap& map);
template <class T>
void Remap(std::vector<T>& value, const CloneMap& map);
template <class T>
void Remap(std::optional<T>& value, const CloneMap& map);
template <Record T>
void Remap(T& value, const CloneMap& map);

/// What `Describe` names a class's fields to. Loading, cloning and injection all come from that one list.
class Fields {
public:
    /// Collects the authored fields.
    Fields() = default;
    /// Fills in the injected fields and arguments.
    Fields(Container& container, const Arguments& arguments, const std::type_info& forClass)
        : _container(&container), _arguments(&arguments), _class(&forClass) {}

    /// Set by the template, if it says so.
    template <class T>
    Fields& Authored(std::string_view name, T& value) {
        return Add({name, &value, &TypeOf<T>, false});
    }
    /// Set by the template, which must say so.
    template <class T>
    Fields& Required(std::string_view name, T& value) {
        return Add({name, &value, &TypeOf<T>, true});
    }

    template <class T>
    Fields& Injected(T*& service, std::string_view id = {}) {
        if (_container)
            service = static_cast<T*>(Resolve(typeid(T*), id, true));
        return *this;
    }
    /// Stays null when nothing is bound.
    template <class T>
    Fields& InjectedIfBound(T*& service, std::string_view id = {}) {
        if (_container)
            service = static_cast<T*>(Resolve(typeid(T*), id, false));
        return *this;
    }

    /// Takes the first of the creator's arguments that has exactly this type, if there is one.
    template <class T>
    Fields& Argument(T& value) {
        if (const std::any* argument = FindArgument(typeid(T)))
            value = std::any_cast<const T&>(*argument);
        return *this;
    }

    /// Sets the authored fields from records, later ones overriding earlier ones.
    void Load(std::span<const Node> records, std::string_view ignoredKey = {}) const;
    void CopyFrom(const Fields& original, const CloneMap& map) const;

private:
    struct Type {
        void (*read)(const Node&, void* value);
        void (*copy)(void* value, const void* original, const CloneMap&);
    };

    struct Field {
        std::string_view name;
        void* value;
        const Type* type;
        bool required;
    };

    template <class T>
    static void ReadValue(const Node& node, void* value) {
        Read(node, *static_cast<T*>(value));
    }
    template <class T>
    static void CopyValue(void* value, const void* original, const CloneMap& map) {
        if (value != original)
            *static_cast<T*>(value) = *static_cast<const T*>(original);
        Remap(*static_cast<T*>(value), map);
    }
    template <class T>
    static constexpr Type TypeOf{&ReadValue<T>, &CopyValue<T>};

    Fields& Add(const Field& field);
    void* Resolve(const std::type_info& pointerType, std::string_view id, bool required) const;
    const std::any* FindArgument(const std::type_info& type) const;

    std::vector<Field> _authored;
    Container* _container = nullptr;
    const Arguments* _arguments = nullptr;
    const std::type_info* _class = nullptr;
};

int ReadEnum(const Node& node, const EnumTable& table);
[[noreturn]] void FailWithoutComponent(const Node& reference, const std::type_info& type);

template <NamedEnum E>
void Read(const Node& node, E& value) {
    value = static_cast<E>(ReadEnum(node, EnumTable::Of<E>()));
}

template <class T>
void Read(const Node& node, Handle<T>& value) {
    if (node.IsNull())
        value = nullptr;
    else if constexpr (std::is_same_v<T, Object>)
        value = &node.Reference();
    else if (T* component = node.Reference().template Get<T>())
        value = component;
    else
        FailWithoutComponent(node, typeid(T));
}

template <class T>
void Read(const Node& node, std::vector<T>& value) {
    value.clear();
    for (const Node& item : node.Items())
        value.push_back(ReadAs<T>(item));
}

template <class T>
void Read(const Node& node, std::optional<T>& value) {
    value = node.IsNull() ? std::nullopt : std::optional(ReadAs<T>(node));
}

template <Record T>
void Read(const Node& node, T& value) {
    Fields fields;
    value.Describe(fields);
    fields.Load({&node, 1});
}

template <class T>
void Remap(Handle<T>& value, const CloneMap& map) {
    if (const auto copy = map.find(dynamic_cast<const Owner*>(value.Get())); copy != map.end())
        value = dynamic_cast<T*>(copy->second);
}

template <class T>
void Remap(std::vector<T>& value, const CloneMap& map) {
    if constexpr (!std::is_arithmetic_v<T>)
        for (T& item : value)
            Remap(item, map);
}

template <class T>
void Remap(std::optional<T>& value, const CloneMap& map) {
    if (value)
        Remap(*value, map);
}

template <Record T>
void Remap(T& value, const CloneMap& map) {
    Fields fields;
    value.Describe(fields);
    fields.CopyFrom(fields, map);
}

} // namespace wisp
