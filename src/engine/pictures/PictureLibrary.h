#pragma once

#include "engine/base/Image.h"
#include "engine/core/TemplateBuilder.h"
#include "engine/pictures/Picture.h"

#include <map>
#include <memory>

namespace wisp {

class Resources;

/// The baked pictures. A name is a picture's, "Hero/Otter", or that of one of its parts, "GUI/Kit/close".
/// An atlas page is decoded when it is first drawn and freed with the last sprite that lies on it. A
/// picture's description is read when first asked for, and kept until two scenes in a row have loaded
/// without asking for it (`ForgetUnasked`), unless it is held: an Entry is for the moment only.
///
/// Find... gives nothing for an unknown name, where Get... throws a ContentError. Both throw for a
/// damaged file.
class PictureLibrary : public IPictureBuilder, public ISpriteLibrary {
public:
    /// A part of a picture: its root, where the name was the picture's own.
    struct Entry {
        const Picture* picture = nullptr;
        const Picture::Part* part = nullptr;

        explicit operator bool() const { return part != nullptr; }
    };

    explicit PictureLibrary(const Resources& resources) : _resources(resources) {}

    PictureSet CurrentSet() const { return _set; }
    /// Sprites that were handed out before keep their set.
    void UseSet(PictureSet set) { _set = set; }

    Entry Find(std::string_view name);
    Entry Get(std::string_view name);
    /// The named picture's description, which stays for as long as it is held; null if there is none.
    std::shared_ptr<const Picture> Hold(std::string_view name);

    /// The part's own shapes, without its children. A marker or a bare group gives a sprite with a name
    /// but no texture.
    Sprite FindSprite(std::string_view name) override;
    Sprite GetSprite(std::string_view name);
    Sprite SpriteOf(Entry entry) { return SpriteOf(entry, _set); }
    Sprite SpriteOf(Entry entry, PictureSet set);

    /// Gives the object the named part's own sprite, pivoting on the object, and below it an object with a
    /// SpriteRenderer for each part inside that one. The named part shows even if it is drawn as hidden.
    void BuildPicture(Object& object, std::string_view name) override;

    /// Starts decoding every page that is held and not decoded yet, each on a thread of its own: for a host
    /// that has time to wait before its first frame, such as while its window is being made.
    void LoadHeldPagesAhead();

    /// The size of the pages that are held now, without their mipmaps.
    size_t TextureBytes() const;

    /// The engine calls it once each scene has loaded. Lets go of the descriptions that nobody holds and
    /// that nobody has asked for since the scene before this one loaded, and of the pages that are no longer
    /// drawn: what a repair alone showed goes soon after it, and a street's stays while its repairs come and
    /// go.
    void ForgetUnasked();
    /// How many names it remembers, those that are no picture's among them.
    size_t KnownNames() const { return _pictures.size(); }

private:
    struct Page {
        std::weak_ptr<Texture> texture;
        size_t bytes = 0;
    };

    struct Known {
        /// Null for a name that is no picture's.
        std::shared_ptr<const Picture> picture;
        /// How many scenes have loaded since it was last asked for.
        int unasked = 0;
    };

    void Grow(Object& object, Entry entry, bool hidden);
    const std::shared_ptr<const Picture>& FindPicture(std::string_view name);
    std::shared_ptr<Texture> TextureOf(const Picture::Frame& frame);

    const Resources& _resources;
    PictureSet _set = PictureSet::x2;
    /// Also remembers the names that are no picture's.
    std::map<std::string, Known, std::less<>> _pictures;
    std::map<std::string, Page> _pages;
};

/// For a picture that was not baked, such as a download: centred, at 100 px to the unit.
Sprite SpriteFromImage(Image image);

} // namespace wisp
