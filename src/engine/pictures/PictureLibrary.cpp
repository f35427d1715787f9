/*
 * Resolves names to parts of parsed pictures and makes sprites and object trees from them.
 * Descriptions are cached in _pictures under a count of scenes, while _pages holds only weak
 * references, so it is the sprites that keep textures alive. Find leads to SpriteOf, which takes
 * its texture from TextureOf; decoding waits inside the texture's loader. ForgetUnasked trims both
 * maps.
 */
#include "engine/pictures/PictureLibrary.h"

#include "engine/base/ContentError.h"
#include "engine/base/Resources.h"
#include "engine/core/Object.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/pictures/Png.h"
#include "engine/pictures/Webp.h"

#include <fmt/core.h>

namespace wisp {
namespace {

/// A street's pictures outlast one of its repairs.
constexpr int ScenesKeptUnasked = 2;

} // namespace

// A name without a manifest is stored as null, so it is looked for only once while remembered. A
// manifest that fails to parse throws before anything is stored. The reference is into the map and
// lasts until ForgetUnasked erases the entry.
const std::shared_ptr<const Picture>& PictureLibrary::FindPicture(std::string_view name) {
    auto known = _pictures.find(name);
    if (known == _pictures.end()) {
        std::shared_ptr<const Picture> picture;
        if (const auto manifest = _resources.TryRead(Picture::ManifestPath(name)))
            picture = std::make_shared<const Picture>(Picture::Parse(name, *manifest));
        known = _pictures.emplace(name, Known{std::move(picture)}).first;
    }
    known->second.unasked = 0;
    return known->second.picture;
}

PictureLibrary::Entry PictureLibrary::Find(std::string_view name) {
    // The whole name is tried first, then its last piece as a part: "GUI/Kit/close" becomes the
    // part "close" of "GUI/Kit" if it is no picture itself.
    if (const Picture* picture = FindPicture(name).get())
        return {picture, &picture->parts.front()};
    const size_t slash = name.rfind('/');
    const Picture* picture = slash == name.npos ? nullptr : FindPicture(name.substr(0, slash)).get();
    return picture ? Entry{picture, picture->Find(name.substr(slash + 1))} : Entry{};
}

// The copy raises the use count above the map's own one, which is how ForgetUnasked knows that it
// is held.
std::shared_ptr<const Picture> PictureLibrary::Hold(std::string_view name) {
    return FindPicture(name);
}

void PictureLibrary::ForgetUnasked() {
    for (auto known = _pictures.begin(); known != _pictures.end();) {
        const bool held = known->second.picture.use_count() > 1;
        // A picture asked for while a scene loads counts 1 after it, 2 after the next, and goes at
        // 3. The count rises for held ones too, so one that is let go late may go at the very next
        // call.
        if (++known->second.unasked <= ScenesKeptUnasked || held)
            ++known;
        else
            known = _pictures.erase(known);
    }
    std::erase_if(_pages, [](const auto& page) { return page.second.texture.expired(); });
}

PictureLibrary::Entry PictureLibrary::Get(std::string_view name) {
    const Entry entry = Find(name);
    if (!entry)
        throw ContentError(fmt::format("There is no picture, or part of one, named \"{}\"", name));
    return entry;
}

Sprite PictureLibrary::FindSprite(std::string_view name) {
    const Entry entry = Find(name);
    return entry ? SpriteOf(entry) : Sprite{};
}

Sprite PictureLibrary::GetSprite(std::string_view name) {
    return SpriteOf(Get(name));
}

Sprite PictureLibrary::SpriteOf(Entry entry, PictureSet set) {
    const Picture::Part& part = *entry.part;
    std::string name = part.id.empty() ? entry.picture->name : entry.picture->name + "/" + part.id;
    // Such a part has no frame to look up, so it must return before TextureOf.
    if (!part.rect)
        return {.name = std::move(name)};
    const Picture::Frame& frame = part.frames[static_cast<size_t>(set)];
    return {.name = std::move(name),
            .texture = TextureOf(frame),
            .uv = frame.uv,
            .rect = *part.rect,
            .slice = part.slice,
            .opaque = part.opaque,
            .solidMiddle = part.solidMiddle,
            .pieces = part.pieces,
            .hides = part.hides,
            .atlasScale = frame.atlasScale};
}

void PictureLibrary::BuildPicture(Object& object, std::string_view name) {
    Grow(object, Get(name), false);
}

// Being hidden passes down to all descendants, which are still built but with alpha 0, so that
// they can be shown later.
void PictureLibrary::Grow(Object& object, Entry entry, bool hidden) {
    SpriteRenderer* renderer = object.Get<SpriteRenderer>();
    if (!renderer)
        renderer = &object.Add<SpriteRenderer>();
    renderer->SetSprite(SpriteOf(entry));
    if (hidden)
        renderer->SetAlpha(0);

    for (const Picture::Part* part : entry.picture->Children(*entry.part)) {
        Object& child = object.CreateChild(part->id);
        // Pivots count from the picture's origin, so the parent's is taken off to get a local
        // position.
        child.GetTransform().SetLocalPosition({part->pivot - entry.part->pivot, part->z});
        Grow(child, {entry.picture, part}, hidden || part->hidden);
    }
}

std::shared_ptr<Texture> PictureLibrary::TextureOf(const Picture::Frame& frame) {
    // Adds an empty entry for a new page. The reference stays good, as a map does not move its
    // elements.
    Page& page = _pages[frame.page];
    auto texture = page.texture.lock();
    if (texture)
        return texture;
    // Asked now, so that a run that never draws finds a missing page too.
    if (!frame.pageFile && !_resources.Exists(frame.page))
        throw ContentError(fmt::format("{} is missing", frame.page));
    // The loader runs later, so it owns copies of the path and the file; the resources it only
    // refers to, and they must still exist then.
    texture = std::make_shared<Texture>([&resources = _resources, path = frame.page, file = frame.pageFile] {
        const std::string bytes = file ? *file : resources.Read(path);
        // The format is told from the bytes, whatever the path's extension.
        return IsWebp(bytes) ? DecodeWebp(bytes, path) : DecodePng(bytes, path);
    });
    page = {texture, frame.pageBytes};
    return texture;
}

void PictureLibrary::LoadHeldPagesAhead() {
    // The lock keeps the texture alive between the check and the call.
    for (const auto& [path, page] : _pages)
        if (const auto texture = page.texture.lock(); texture && !texture->OnDevice())
            texture->LoadAhead();
}

// Uses the manifest's page sizes, so a held page counts even before it is decoded.
size_t PictureLibrary::TextureBytes() const {
    size_t bytes = 0;
    for (const auto& [path, page] : _pages)
        if (!page.texture.expired())
            bytes += page.bytes;
    return bytes;
}

Sprite SpriteFromImage(Image image) {
    // Measured before the image is moved away. One of 200 by 100 pixels spans (-1, -0.5) to (1,
    // 0.5).
    const Rect rect = Rect::Around({}, Vec2(image.width, image.height) / PixelsPerUnit);
    return {.texture = std::make_shared<Texture>(std::move(image)), .rect = rect};
}

} // namespace wisp
