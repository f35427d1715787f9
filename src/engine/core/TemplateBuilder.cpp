/*
 * Turns a tree of JSON nodes into objects and components in two passes. The first walks the nodes
 * recursively, lays a template down before the values of the node that uses it, and queues each
 * component's records in _pending. The second loads those records into the components' fields. One
 * builder serves one Build call, so its queue and nesting count end with it.
 */
#include "engine/core/TemplateBuilder.h"

#include "engine/base/ContentError.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Container.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cstdlib>

namespace wisp {
namespace {

constexpr int DeepestNesting = 32;
// Apply deals with these itself and ApplyProperties passes over them. A structural key left out
// here would be refused as an unknown property.
constexpr std::string_view StructureKeys[] = {"template", "picture", "components", "children", "parts"};

} // namespace

void TemplateBuilder::Build(Object& root, const Node& tree) {
    TemplateBuilder builder;
    builder.Apply(root, root, tree);
    // Only now, since a field may refer to any object of the tree.
    builder.LoadFields();
}

std::string TemplateBuilder::NameFromPath(std::string_view path) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so nothing is cut.
    // "Props/lamp.on.json" becomes "lamp", as the name ends at the first dot.
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(path.substr(0, path.find('.')));
}

void TemplateBuilder::Apply(Object& object, Object& fileRoot, const Node& node) {
    const auto path = node.Find("template");
    const auto picture = node.Find("picture");
    // The outermost file names the object: when a nested template is applied, the name is no
    // longer empty. A "name" property still replaces it.
    if (const auto& source = path ? path : picture; source && object.Name().empty())
        object.SetName(NameFromPath(source->Text()));

    // The template goes first, so that this node's own properties override it.
    if (path)
        ApplyTemplate(object, *path);
    if (picture) {
        const std::string& name = picture->Text();
        try {
            object.Services().Resolve<IPictureBuilder>().BuildPicture(object, name);
        } catch (const ContentError& error) {
            picture->Fail(error.what());
        }
    }
    ApplyProperties(object, node);

    if (const auto components = node.Find("components"))
        for (const auto& [key, record] : components->On(object, fileRoot).Entries())
            ApplyComponent(object, key, record);
    if (const auto children = node.Find("children"))
        for (const Node& child : children->Items())
            Apply(object.CreateChild({}), fileRoot, child);
    // Parts come last, since they may name objects that the template, the picture or the children
    // above have only just made.
    if (const auto parts = node.Find("parts"))
        for (const auto& [name, amendment] : parts->Entries()) {
            Object* part = object.Find(name);
            if (!part)
                amendment.Fail("there is no such part");
            Apply(*part, fileRoot, amendment);
        }
}

void TemplateBuilder::ApplyTemplate(Object& object, const Node& path) {
    World& world = object.Services().GetWorld();
    if (!world.HasTemplate(path.Text()))
        path.Fail("there is no template \"" + path.Text() + "\"");
    // This counts depth, not uses: siblings don't add up, as each gives its level back. Level 32
    // still passes and level 33 fails.
    if (++_nesting > DeepestNesting)
        path.Fail("the template contains itself");
    Apply(object, object, world.Template(path.Text()));
    --_nesting;
}

void TemplateBuilder::ApplyProperties(Object& object, const Node& node) {
    Transform& transform = object.GetTransform();
    // "position" sets the depth too, so between it and "z" the later entry wins.
    for (const auto& [key, value] : node.Entries()) {
        if (key == "name")
            object.SetName(value.Text());
        else if (key == "tag")
            object.SetTag(value.Text());
        else if (key == "active")
            object.SetActive(value.Bool());
        else if (key == "layer")
            object.SetTreeLayer(ReadAs<Layer>(value));
        else if (key == "position")
            transform.SetLocalPosition(ReadAs<Vec3>(value));
        else if (key == "z")
            transform.SetLocalZ(ReadAs<float>(value));
        else if (key == "rotation")
            transform.SetLocalRotation(ReadAs<float>(value));
        else if (key == "scale")
            transform.SetLocalScale(ReadAs<Vec2>(value));
        else if (std::ranges::find(StructureKeys, key) == std::end(StructureKeys))
            value.Fail("an object has no such property");
    }
}

void TemplateBuilder::ApplyComponent(Object& object, std::string_view key, const Node& record) {
    // "Name#2" is the object's second component of that class.
    const size_t hash = key.find('#');
    int ordinal = hash == key.npos ? 1 : std::atoi(std::string(key.substr(hash + 1)).c_str());
    const std::type_info* type = ComponentRegistry::Find(key.substr(0, hash));
    if (!type)
        record.Fail("there is no such component");

    // Only the exact class counts, not classes derived from it. With "Name#2" and two such
    // components, ordinal goes from 2 to 1 to 0 and the second is amended. With fewer, a new one
    // is attached.
    Component* component = nullptr;
    for (Component* existing : object.GetAll<Component>())
        if (typeid(*existing) == *type && --ordinal == 0)
            component = existing;
    if (!component)
        component = &object.Attach(ComponentRegistry::Make(*type));
    if (const auto enabled = record.Find("enabled"))
        component->SetEnabled(enabled->Bool());

    // A component met again, as when a file amends its template's, gets one more record in its
    // entry, so its records stay in the order they were applied.
    if (const auto pending = std::ranges::find(_pending, component, &Pending::component);
        pending != _pending.end())
        pending->records.push_back(record);
    else
        _pending.push_back({component, {record}});
}

void TemplateBuilder::LoadFields() const {
    for (const auto& [component, records] : _pending) {
        Fields fields;
        component->Describe(fields);
        fields.Load(records, "enabled");
    }
}

} // namespace wisp
