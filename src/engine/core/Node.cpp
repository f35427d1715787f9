/*
 * Gives access to parsed JSON through small nodes that remember where they stand. A node shares
 * ownership of the document, points at one value inside it and carries the path that led there.
 * Going deeper copies the node and extends the path, so the document, object and root pass down to
 * the values below. Typed access goes through Expect, which throws before a wrong conversion is
 * tried.
 */
#include "engine/core/Node.h"

#include "engine/base/ContentError.h"
#include "engine/core/Object.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace wisp {
namespace {

// Default nodes point here, so that _json is never null.
const Json Null;

// Climbs towards the root, at each step searching below the object and then comparing its own
// name. A leading "../" moves up first and fails at the root: from B under A, "../C" starts
// looking for C at A. The object must lie in the tree of `root`.
Object* FindFrom(Object& object, const Object& root, std::string_view path) {
    if (path == ".")
        return &object;
    if (path == ".." || path.starts_with("../")) {
        if (&object == &root)
            return nullptr;
        return FindFrom(*object.Parent(), root, path == ".." ? "." : path.substr(3));
    }
    if (Object* found = object.Find(path))
        return found;
    if (object.Name() == path)
        return &object;
    return &object == &root || !object.Parent() ? nullptr : FindFrom(*object.Parent(), root, path);
}

} // namespace

struct Node::Document {
    std::string file;
    Json json;
};

Node::Node() : _json(&Null) {}

Node Node::Parse(std::string_view text, std::string file) {
    Node node;
    try {
        // The name is copied, not moved, as the handler below still needs it when parsing throws.
        node._document = std::make_shared<Document>(Document{file, Json::parse(text, nullptr, true, true)});
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
    node._json = &node._document->json;
    return node;
}

bool Node::IsNull() const {
    return _json->is_null();
}

bool Node::IsBool() const {
    return _json->is_boolean();
}

bool Node::IsNumber() const {
    return _json->is_number();
}

bool Node::IsText() const {
    return _json->is_string();
}

bool Node::IsList() const {
    return _json->is_array();
}

bool Node::IsRecord() const {
    return _json->is_object();
}

bool Node::Bool() const {
    return Expect(IsBool(), "true or false").get<bool>();
}

int Node::Integer() const {
    // 2.0 is stored as a floating-point number and refused here, while Number also takes 2.
    return Expect(_json->is_number_integer(), "a whole number").get<int>();
}

double Node::Number() const {
    return Expect(IsNumber(), "a number").get<double>();
}

const std::string& Node::Text() const {
    return Expect(IsText(), "a text").get_ref<const std::string&>();
}

std::vector<Node> Node::Items() const {
    std::vector<Node> items;
    for (const Json& item : Expect(IsList(), "a list")) {
        // Whoever looks for the place knows an object by its name, not by its number.
        const auto name = item.is_object() ? item.find("name") : item.end();
        const bool named = name != item.end() && name->is_string();
        // The number is the count so far: a third item without a name gets the step "2".
        items.push_back(Child(item, named ? name->get<std::string>() : std::to_string(items.size())));
    }
    return items;
}

std::vector<std::pair<std::string, Node>> Node::Entries() const {
    std::vector<std::pair<std::string, Node>> entries;
    for (const auto& [key, value] : Expect(IsRecord(), "a record").get_ref<const Json::object_t&>())
        entries.emplace_back(key, Child(value, key));
    return entries;
}

// An empty result means that the key is absent; a key with a null value gives a node that IsNull.
std::optional<Node> Node::Find(std::string_view key) const {
    const auto entry = Expect(IsRecord(), "a record").find(std::string(key));
    return entry == _json->end() ? std::nullopt : std::optional(Child(*entry, key));
}

Node Node::operator[](std::string_view key) const {
    auto value = Find(key);
    if (!value)
        Fail(fmt::format("\"{}\" is missing", key));
    return std::move(*value);
}

Object& Node::Reference() const {
    // A node that has not been given an object by On fails here as if nothing had that name.
    Object* found = _object ? FindFrom(*_object, *_root, Text()) : nullptr;
    if (!found)
        Fail(fmt::format("there is no object \"{}\"", Text()));
    return *found;
}

Node Node::On(Object& object, Object& root) const {
    Node node = *this;
    node._object = &object;
    node._root = &root;
    return node;
}

Container& Node::Services() const {
    return _object->Services();
}

std::string_view Node::File() const {
    return _document ? std::string_view(_document->file) : "(no file)";
}

void Node::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: at {}: {}", File(), _place.empty() ? "/" : _place, problem));
}

Node Node::Child(const Json& json, std::string_view step) const {
    Node child = *this;
    child._json = &json;
    child._place.append("/").append(step);
    return child;
}

const Json& Node::Expect(bool holds, std::string_view what) const {
    if (!holds)
        Fail(fmt::format("expected {}, found {}", what, _json->type_name()));
    return *_json;
}

} // namespace wisp
