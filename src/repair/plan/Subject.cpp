/*
 * Builds a picture under a root object and answers questions about its parts by name. The lookups
 * go through Find, which reports an unknown name at the place where it was written, so the callers
 * get a valid part or none of their code runs on.
 */
#include "repair/plan/Subject.h"

#include "engine/core/Core.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/pictures/PictureLibrary.h"

#include <fmt/core.h>

namespace wisp {

Subject::Subject(Object& root, const Node& picture, PictureLibrary& pictures)
    : _root(root), _picture(pictures.Hold(picture.Text())) {
    if (!_picture)
        picture.Fail("there is no such picture");
    // The objects must exist before the loop, which finds them by part id. Parts without an id are
    // passed over.
    pictures.BuildPicture(root, _picture->name);
    for (const Picture::Part& part : _picture->parts) {
        if (part.id.empty())
            continue;
        Object& object = *root.Find(part.id);
        SpriteRenderer& sprite = object.Require<SpriteRenderer>();
        sprite.SetAlpha(part.hidden ? 0 : 1);
        // Needs a SpriteRenderer on the parent of every part that has an id.
        sprite.InheritColor(object.Parent()->Require<SpriteRenderer>());
    }
}

const Picture::Part& Subject::Find(const PartName& name) const {
    // An empty name is turned away here so that it cannot match a part without an id.
    const Picture::Part* part = name.text.empty() ? nullptr : _picture->Find(name.text);
    if (!part)
        name.place.Fail(fmt::format("{} has no part \"{}\"", _picture->name, name.text));
    return *part;
}

Object& Subject::Part(const PartName& name) const {
    return *_root.Find(Find(name).id);
}

Rect Subject::BoundsOf(const PartName& name) const {
    return _picture->Bounds(Find(name)).value_or(Rect{});
}

Sprites Subject::SpritesOf(const PartNames& names) const {
    Sprites sprites;
    for (const PartName& name : names)
        sprites.emplace_back(&Part(name).Require<SpriteRenderer>());
    return sprites;
}

Transforms Subject::TransformsOf(const PartNames& names) const {
    Transforms transforms;
    for (const PartName& name : names)
        transforms.emplace_back(&Part(name).GetTransform());
    return transforms;
}

} // namespace wisp
