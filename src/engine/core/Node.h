#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wisp {

class Container;
class Object;

/// A value in an authored JSON file. It knows where it stands, so that asking it for what it is not throws
/// a ContentError that names the file and the place.
class Node {
public:
    /// A null that stands nowhere.
    Node();
    /// Comments are allowed in the text.
    static Node Parse(std::string_view text, std::string file);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool Bool() const;
    int Integer() const;
    double Number() const;
    const std::string& Text() const;
    std::vector<Node> Items() const;
    std::vector<std::pair<std::string, Node>> Entries() const;
    std::optional<Node> Find(std::string_view key) const;
    Node operator[](std::string_view key) const;

    /// The object that this text names. "." is the object that the value was written on and ".." its parent.
    /// Any other name or path is looked for below that object, then below each of its ancestors in turn, as
    /// far as the root of the file.
    Object& Reference() const;
    /// The same value, as if written on `object` in a file whose root is `root`.
    Node On(Object& object, Object& root) const;
    /// The container of the object that the value was written on.
    Container& Services() const;

    std::string_view File() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    Node Child(const Json& json, std::string_view step) const;
    const Json& Expect(bool holds, std::string_view what) const;

    std::shared_ptr<const Document> _document;
    const Json* _json;
    std::string _place;
    Handle<Object> _object;
    Handle<Object> _root;
};

} // namespace wisp
