/*
 * Turns authored JSON into C++ values and applies the field lists that Describe builds. A Fields
 * without a container collects the name, address and type of authored fields, which Load and
 * CopyFrom then work through. With a container it collects none of them and fills in services and
 * arguments while Describe runs. The Read overloads report bad input through the node, so that the
 * error names the file and the place.
 */
#include "engine/core/Fields.h"

#include "engine/base/HexBytes.h"
#include "engine/base/TypeName.h"
#include "engine/core/Container.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace wisp {
namespace {

std::vector<float> ReadNumbers(const Node& node, size_t fewest, size_t most) {
    auto numbers = ReadAs<std::vector<float>>(node);
    if (numbers.size() < fewest || numbers.size() > most)
        node.Fail(fewest == most ? fmt::format("expected {} numbers", most)
                                 : fmt::format("expected {} or {} numbers", fewest, most));
    return numbers;
}

std::vector<float> ReadHexChannels(const Node& node) {
    auto channels = ParseHexBytes(node.Text());
    if (channels.size() != 3 && channels.size() != 4)
        node.Fail("expected a colour such as \"#ff9442\"");
    return channels;
}

} // namespace

void Read(const Node& node, bool& value) {
    value = node.Bool();
}

void Read(const Node& node, int& value) {
    value = node.Integer();
}

void Read(const Node& node, float& value) {
    value = static_cast<float>(node.Number());
}

void Read(const Node& node, double& value) {
    value = node.Number();
}

void Read(const Node& node, std::string& value) {
    value = node.Text();
}

void Read(const Node& node, Vec2& value) {
    // A lone number makes a list of one, whose front and back are the same element: 5 becomes {5,
    // 5}.
    const auto numbers = node.IsNumber() ? std::vector{ReadAs<float>(node)} : ReadNumbers(node, 2, 2);
    value = {numbers.front(), numbers.back()};
}

void Read(const Node& node, Vec3& value) {
    const auto numbers = ReadNumbers(node, 2, 3);
    value = {numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0};
}

void Read(const Node& node, Color& value) {
    const auto channels = node.IsText() ? ReadHexChannels(node) : ReadNumbers(node, 3, 4);
    // Three channels leave the fourth at 1: [1, 0, 0] becomes {1, 0, 0, 1}.
    value = {channels[0], channels[1], channels[2], channels.size() > 3 ? channels[3] : 1};
}

void Read(const Node& node, Rect& value) {
    const auto numbers = ReadNumbers(node, 4, 4);
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void Read(const Node& node, Node& value) {
    value = node;
}

int ReadEnum(const Node& node, const EnumTable& table) {
    if (const auto value = table.ValueOf(node.Text()))
        return *value;
    std::string names;
    for (const auto& member : table.Members())
        names.append(names.empty() ? "" : ", ").append(member.name);
    node.Fail(fmt::format("\"{}\" is none of {}", node.Text(), names));
}

void FailWithoutComponent(const Node& reference, const std::type_info& type) {
    reference.Fail(fmt::format("\"{}\" has no {}", reference.Text(), TypeName(type)));
}

void Fields::Load(std::span<const Node> records, std::string_view ignoredKey) const {
    // One flag per field for all records together, so a required field may come from any of them.
    std::vector<bool> given(_authored.size());
    for (const Node& record : records)
        for (const auto& [key, node] : record.Entries()) {
            const auto field = std::ranges::find(_authored, key, &Field::name);
            if (field != _authored.end()) {
                field->type->read(node, field->value);
                given[field - _authored.begin()] = true;
            } else if (key != ignoredKey) {
                node.Fail("there is no such field");
            }
        }
    for (size_t i = 0; i < _authored.size(); ++i)
        if (_authored[i].required && !given[i])
            records.back().Fail(fmt::format("\"{}\" is missing", _authored[i].name));
}

// Pairs fields by position, so both lists must come from the Describe of the same class. Given
// itself as the original, a list assigns nothing and only remaps the references inside its values.
void Fields::CopyFrom(const Fields& original, const CloneMap& map) const {
    for (size_t i = 0; i < _authored.size(); ++i)
        _authored[i].type->copy(_authored[i].value, original._authored[i].value, map);
}

Fields& Fields::Add(const Field& field) {
    // Authored fields are passed over during injection, which leaves loaded or cloned values
    // untouched.
    if (!_container)
        _authored.push_back(field);
    return *this;
}

void* Fields::Resolve(const std::type_info& pointerType, std::string_view id, bool required) const {
    void* service = _container->Find(pointerType, id);
    if (!service && required)
        throw std::logic_error(fmt::format("{} needs a {}{}, but none is bound", TypeName(*_class),
                                           TypeName(pointerType),
                                           id.empty() ? "" : fmt::format(" \"{}\"", id)));
    return service;
}

// No conversion is tried: an int argument does not fill a float. While authored fields are being
// collected there are no arguments, and the result is null.
const std::any* Fields::FindArgument(const std::type_info& type) const {
    if (_arguments)
        for (const std::any& argument : *_arguments)
            if (argument.type() == type)
                return &argument;
    return nullptr;
}

} // namespace wisp
