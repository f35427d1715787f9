#pragma once

#include "engine/core/Node.h"

namespace wisp {

class Component;

/// Turns the "picture" of an object in a template into sprites. Bound in the app's container.
class IPictureBuilder {
public:
    virtual ~IPictureBuilder() = default;
    /// Gives the object the picture's own sprite and a child for each part. Throws a ContentError.
    virtual void BuildPicture(Object& object, std::string_view picture) = 0;
};

/// Grows objects and components from a JSON tree, as docs/content.md describes. It injects nothing.
class TemplateBuilder {
public:
    static void Build(Object& root, const Node& tree);
    /// What an object is called that comes from this file or picture and has no name of its own.
    static std::string NameFromPath(std::string_view path);

private:
    /// The records of one component: its template's, then those of the files that use the template.
    struct Pending {
        Component* component;
        std::vector<Node> records;
    };

    void Apply(Object& object, Object& fileRoot, const Node& node);
    void ApplyTemplate(Object& object, const Node& path);
    void ApplyProperties(Object& object, const Node& node);
    void ApplyComponent(Object& object, std::string_view key, const Node& record);
    void LoadFields() const;

    std::vector<Pending> _pending;
    int _nesting = 0;
};

} // namespace wisp
