#pragma once

#include "engine/pictures/Picture.h"
#include "repair/Props.h"
#include "repair/plan/PartName.h"

#include <memory>

namespace wisp {

class PictureLibrary;

/// The picture of what an event mends, grown so that a part fades and is tinted with everything inside it,
/// while what is hidden inside stays hidden.
class Subject {
public:
    Subject(Object& root, const Node& picture, PictureLibrary& pictures);

    Object& Part(const PartName& name) const;
    std::string PictureOf(const PartName& name) const { return _picture->name + "/" + name.text; }
    /// What the part shows when it is not hidden, about its pivot.
    Rect BoundsOf(const PartName& name) const;

    Sprites SpritesOf(const PartNames& names) const;
    Transforms TransformsOf(const PartNames& names) const;

private:
    const Picture::Part& Find(const PartName& name) const;

    Object& _root;
    std::shared_ptr<const Picture> _picture;
};

} // namespace wisp
