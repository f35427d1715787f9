/*
 * Parses an SVG file into a flat list of parts and can write each out again as an SVG element of
 * its own. The constructor reads the source, checks the root, indexes ids and style sheets, then
 * walks the groups to fill the list. Isolate copies from the parsed document, which must stay
 * unchanged, as the parts and the index hold handles and text views into it. Problems with a node
 * go through Fail, which finds the line in the kept source.
 */
#include "Drawing.h"

#include "SvgSyntax.h"
#include "engine/base/ContentError.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace wisp {
namespace {

using Node = pugi::xml_node;

/// The most that the renderer can draw at once.
constexpr float MaxViewSide = 32000;

bool IsOneOf(Node node, std::initializer_list<std::string_view> tags) {
    return std::ranges::find(tags, std::string_view(node.name())) != tags.end();
}

bool IsGroup(Node node) {
    return IsOneOf(node, {"g"});
}

// A nested svg counts as one shape: it is copied whole, and no parts are looked for inside it.
bool IsShape(Node node) {
    return IsOneOf(node, {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text", "image",
                          "use", "svg"});
}

// A missing attribute reads as an empty string, so this covers both an absent and an empty id.
bool IsPart(Node node) {
    return IsOneOf(node, {"g", "use"}) && *node.attribute("id").value() != '\0';
}

bool IsHidden(Node node) {
    return node.attribute("data-hidden").as_bool();
}

// An empty name passes, which the root's empty id and an absent data-atlas rely on.
bool IsPlainName(std::string_view name) {
    return name.find_first_of("/. ") == name.npos;
}

Node AppendEmptyCopy(Node parent, Node original) {
    Node copy = parent.append_child(original.name());
    for (const auto attribute : original.attributes())
        copy.append_copy(attribute);
    return copy;
}

/// Copies the groups from the root down to `node`, without their other children, and gives the innermost.
Node AppendLineage(Node svg, Node node) {
    // The root's copy already exists as `svg`, so the recursion stops there. For svg > a > b it
    // appends a to the copy, then b to a, and returns b.
    const bool isRoot = node.parent().type() == pugi::node_document;
    return isRoot ? svg : AppendEmptyCopy(AppendLineage(svg, node.parent()), node);
}

// Parts are tested for first, because a <use> with an id is a shape as well. Groups without an id
// are rebuilt rather than copied whole, so that parts deeper inside them are left out too.
// ReadParts must assign shapes to owners by the same rule.
void AppendLooseShapes(Node copy, Node group) {
    for (const Node child : group.children()) {
        if (IsPart(child))
            continue;
        if (IsShape(child))
            copy.append_copy(child);
        else if (IsGroup(child))
            AppendLooseShapes(AppendEmptyCopy(copy, child), child);
    }
}

void RemoveHiddenChildren(Node node) {
    // Searches afresh after each removal, since removing a node would upset a walk in progress.
    // Only descendants are searched, so `node` itself stays even if it is marked hidden.
    while (const Node hidden = node.find_node(IsHidden))
        hidden.parent().remove_child(hidden);
}

/// The ids that a node's own attributes or text refer to.
std::vector<std::string_view> References(Node node) {
    // Text nodes carry their content as a value, which is how references within a style sheet are
    // found.
    std::vector<std::string_view> ids = UrlReferences(node.value());
    for (const auto attribute : node.attributes()) {
        const std::string_view value = attribute.value();
        // The ending matches both href and xlink:href. "#a" gives "a", and links to anything
        // outside the document do not get this far.
        if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
            ids.push_back(value.substr(1));
        else
            std::ranges::copy(UrlReferences(value), std::back_inserter(ids));
    }
    return ids;
}

void CollectReferences(Node node, std::vector<std::string_view>& ids) {
    std::ranges::copy(References(node), std::back_inserter(ids));
    for (const Node child : node.children())
        CollectReferences(child, ids);
}

void SetAttribute(Node node, const char* name, const std::string& value) {
    // The copied root may already have the attribute, and a second one of the same name would make
    // the XML malformed.
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

} // namespace

Drawing::Drawing(std::filesystem::path file, std::string name)
    : _file(std::move(file)), _name(std::move(name)) {
    auto source = ReadFile(_file);
    if (!source)
        throw ContentError(fmt::format("{}: cannot be read", _file.string()));
    _source = std::move(*source);
    // The parser works on its own copy, so _source keeps the exact bytes that Place counts lines
    // in.
    if (const auto result = _document.load_buffer(_source.data(), _source.size()); !result)
        throw ContentError(fmt::format("{}: {}", Place(result.offset), result.description()));

    const Node root = _document.document_element();
    ReadRoot(root);
    Index(root);
    // The root becomes part 0 and owns each shape that lies in no other part.
    ReadParts(root, AddPart(root, -1, {}), {});
}

void Drawing::ReadRoot(Node root) {
    const auto view = Numbers(root, "viewBox", 4);
    if (!IsOneOf(root, {"svg"}) || view.empty())
        Fail(root, "a picture is an <svg> with a viewBox");
    // The limit also keeps the sums below within the range of an int.
    if (view[2] <= 0 || view[3] <= 0 ||
        std::ranges::any_of(view, [](float n) { return std::abs(n) > MaxViewSide; }))
        Fail(root, "the viewBox is empty or too large");
    // Rounded outwards to whole pixels: "0.5 0 10 10" gives 0 to 11 across and 0 to 10 down.
    _viewBox = {static_cast<int>(std::floor(view[0])), static_cast<int>(std::floor(view[1])),
                static_cast<int>(std::ceil(view[0] + view[2])),
                static_cast<int>(std::ceil(view[1] + view[3]))};
    _smallDensity = Density(root, "data-small");
    _atlasName = root.attribute("data-atlas").value();
    if (!IsPlainName(_atlasName))
        Fail(root, "data-atlas must be a plain name");
}

void Drawing::Index(Node node) {
    // The first node with an id stays, as emplace leaves an existing key alone.
    if (const auto id = node.attribute("id"))
        _nodesById.emplace(id.value(), node);
    if (IsOneOf(node, {"style"}))
        _styleSheets.push_back(node);
    for (const Node child : node.children())
        Index(child);
}

// The owner is passed as an index, because adding a part may move the whole list in memory.
void Drawing::ReadParts(Node group, int owner, const Affine& toPicture) {
    for (const Node child : group.children()) {
        if (!IsGroup(child) && !IsPart(child)) {
            _parts[owner].hasShapes |= IsShape(child);
            continue;
        }
        const auto transform = ParseTransform(child.attribute("transform").value());
        if (!transform)
            Fail(child, "malformed transform");
        Affine inner = toPicture * *transform;
        if (IsGroup(child)) {
            // A group without an id adds no part: its shapes count for the current owner, but its
            // transform still applies to all inside it.
            ReadParts(child, IsPart(child) ? AddPart(child, owner, inner) : owner, inner);
        } else {
            // The x and y of a <use> shift it after its own transform has been set up. With no
            // transforms, x 10 and y 5 put the origin at 10, 5.
            inner.origin = inner.Point({child.attribute("x").as_float(), child.attribute("y").as_float()});
            _parts[AddPart(child, owner, inner)].hasShapes = true;
        }
    }
}

int Drawing::AddPart(Node node, int parent, const Affine& toPicture) {
    const bool isRoot = parent < 0;
    Part part{.id = isRoot ? "" : node.attribute("id").value(), .parent = parent, .node = node};
    if (!IsPlainName(part.id))
        Fail(node, fmt::format("the id \"{}\" is not a plain name", part.id));
    // The root's empty id cannot clash, since IsPart demands an id that is not empty.
    if (std::ranges::find(_parts, part.id, &Part::id) != _parts.end())
        Fail(node, fmt::format("there are two parts named \"{}\"", part.id));

    // Given in the part's own coordinates and kept in the picture's. Without the attribute only
    // the root gets a default; for other parts it stays unset.
    if (const auto pivot = Numbers(node, "data-pivot", 2); !pivot.empty())
        part.pivot = toPicture.Point({pivot[0], pivot[1]});
    else if (isRoot)
        part.pivot = Vec2();
    if (const auto z = Numbers(node, "data-z", 1); !z.empty())
        part.z = z[0];
    part.hidden = IsHidden(node);
    // Inherited from the nearest part above that sets it. The parent is already in the list, as
    // parts are added from the top down.
    part.density = Density(node, "data-density").value_or(isRoot ? 1 : _parts[parent].density);
    part.slice = Numbers(node, "data-slice", 4);
    _parts.push_back(std::move(part));
    return static_cast<int>(_parts.size()) - 1;
}

// An empty result can only mean that the attribute is absent, as a malformed value or a wrong
// count throws.
std::vector<float> Drawing::Numbers(Node node, const char* attribute, size_t count) const {
    if (!node.attribute(attribute))
        return {};
    auto numbers = ParseNumbers(node.attribute(attribute).value());
    if (!numbers || numbers->size() != count)
        Fail(node, fmt::format("{} takes {} number{}", attribute, count, count == 1 ? "" : "s"));
    return std::move(*numbers);
}

std::optional<float> Drawing::Density(Node node, const char* attribute) const {
    // The lower limit matters to Trim in Cutout.cpp, which divides by the density to get its
    // margin.
    constexpr float Least = 0.01f, Most = 4;
    const auto numbers = Numbers(node, attribute, 1);
    if (numbers.empty())
        return std::nullopt;
    if (numbers[0] < Least || numbers[0] > Most)
        Fail(node, fmt::format("{} must be from {} to {}", attribute, Least, Most));
    return numbers[0];
}

std::string Drawing::Isolate(const Part& part) const {
    pugi::xml_document document;
    // Copying the root's attributes keeps its namespace declarations and inherited styles.
    const Node svg = AppendEmptyCopy(document, _document.document_element());
    const int x = _viewBox.left, y = _viewBox.top, width = _viewBox.Width(), height = _viewBox.Height();
    // Size and viewBox are set to the same whole pixels, so that nesting this element in another
    // <svg> neither moves nor scales the drawing.
    SetAttribute(svg, "viewBox", fmt::format("{} {} {} {}", x, y, width, height));
    for (const auto& [name, value] : {std::pair{"x", x}, {"y", y}, {"width", width}, {"height", height}})
        SetAttribute(svg, name, std::to_string(value));

    // The groups around the part are kept for their transforms and styles. If the part is a <use>,
    // the lineage's innermost copy is already the shape itself.
    AppendLooseShapes(AppendLineage(svg, part.node), part.node);
    // Must follow the shapes, whose references decide what is copied.
    AddDefinitions(svg);

    std::ostringstream text;
    svg.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

void Drawing::AddDefinitions(Node svg) const {
    // These come first, since a reference finds the first element with an id and must get the whole of it.
    Node definitions = svg.prepend_child("defs");
    // Added before references are collected, so that what the style sheets refer to is found as
    // well.
    for (const Node sheet : _styleSheets)
        definitions.append_copy(sheet);

    std::vector<std::string_view> wanted;
    CollectReferences(svg, wanted);
    std::set<std::string_view> seen;
    // The list grows during the loop, as each definition brings in its own references, so it is
    // walked by index. If a and b refer to each other, the second a is skipped and the loop ends.
    for (size_t i = 0; i < wanted.size(); ++i) {
        const std::string_view id = wanted[i];
        if (!seen.insert(id).second)
            continue;
        if (const auto original = _nodesById.find(id); original != _nodesById.end()) {
            const Node copy = definitions.append_copy(original->second);
            // Must come before collecting, or things that only hidden children use would be copied
            // too.
            RemoveHiddenChildren(copy);
            CollectReferences(copy, wanted);
        } else {
            LogWarning("{}: nothing has the id \"{}\"", _file.string(), id);
        }
    }
}

std::string Drawing::Place(ptrdiff_t offset) const {
    const auto end = _source.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(_source));
    return fmt::format("{}:{}", _file.string(), 1 + std::count(_source.begin(), end, '\n'));
}

void Drawing::Fail(Node where, std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", Place(where.offset_debug()), problem));
}

} // namespace wisp
