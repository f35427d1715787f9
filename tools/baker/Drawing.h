#pragma once

#include "Pixels.h"
#include "engine/base/Math.h"

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wisp {

/// One SVG source, read as a tree of parts. Lengths are in its pixels, y down. Whatever is wrong with it
/// is thrown as a ContentError that names the file.
class Drawing {
public:
    struct Part {
        /// Empty for the root.
        std::string id;
        int parent = -1;
        pugi::xml_node node;
        std::optional<Vec2> pivot;
        bool hidden = false;
        float z = 0;
        float density = 1;
        /// Left, top, right and bottom, or none.
        std::vector<float> slice;
        bool hasShapes = false;
    };

    Drawing(std::filesystem::path file, std::string name);

    /// The name that the game knows the picture by.
    const std::string& Name() const { return _name; }
    const std::string& Source() const { return _source; }
    const std::string& AtlasName() const { return _atlasName; }
    std::optional<float> SmallDensity() const { return _smallDensity; }
    const Box& ViewBox() const { return _viewBox; }
    /// In document order, so the root is first and a parent comes before its children.
    const std::vector<Part>& Parts() const { return _parts; }

    /// An <svg> element with just the part's own shapes, the groups around them and what they refer to.
    /// It draws them at their own coordinates.
    std::string Isolate(const Part& part) const;

    [[noreturn]] void Fail(pugi::xml_node where, std::string_view problem) const;

private:
    void ReadRoot(pugi::xml_node root);
    void Index(pugi::xml_node node);
    void ReadParts(pugi::xml_node group, int owner, const Affine& toPicture);
    int AddPart(pugi::xml_node node, int parent, const Affine& toPicture);
    /// Empty when the attribute is absent.
    std::vector<float> Numbers(pugi::xml_node node, const char* attribute, size_t count) const;
    std::optional<float> Density(pugi::xml_node node, const char* attribute) const;
    void AddDefinitions(pugi::xml_node svg) const;
    std::string Place(ptrdiff_t offset) const;

    std::filesystem::path _file;
    std::string _name;
    std::string _source;
    pugi::xml_document _document;
    std::map<std::string_view, pugi::xml_node> _nodesById;
    std::vector<pugi::xml_node> _styleSheets;
    std::string _atlasName;
    std::optional<float> _smallDensity;
    Box _viewBox;
    std::vector<Part> _parts;
};

} // namespace wisp
