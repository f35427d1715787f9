/*
 * Finds the game's fonts on disk by name, loads each on first use and keeps it. Get and FindFor
 * both go through Find, which remembers in _fonts what Locate turned up, including that a font is
 * absent. Virtual glyphs are a separate table that only FindVirtual reads.
 */
#include "engine/text/FontLibrary.h"

#include "engine/base/ContentError.h"

#include <fmt/core.h>

#include <cstdlib>

namespace wisp {
namespace {

namespace fs = std::filesystem;

struct FontSource {
    /// Where Debian puts it in a font folder. If it is not there, the folders are searched for its name.
    std::string_view path;
    Font::LineBox lineBox;
};

// The line boxes are ours: the files' own leave room for stacks of marks that no label has.
FontSource SourceOf(FontName name) {
    switch (name) {
    case FontName::Comfortaa:
        return {"truetype/comfortaa/Comfortaa-Bold.ttf"};
    case FontName::NotoSansArabic:
        return {"truetype/noto/NotoSansArabic-Bold.ttf", {1.0f, 0.45f}};
    case FontName::NotoSansDevanagari:
        return {"truetype/noto/NotoSansDevanagari-Bold.ttf", {1.0f, 0.35f}};
    case FontName::DejaVuSans:
        return {"truetype/dejavu/DejaVuSans.ttf"};
    case FontName::DejaVuSansMono:
        return {"truetype/dejavu/DejaVuSansMono.ttf"};
    case FontName::ComfortaaRegular:
        return {"truetype/comfortaa/Comfortaa-Regular.ttf"};
    }
    return {};
}

} // namespace

FontLibrary::FontLibrary() : _folders{"/usr/share/fonts", "/usr/local/share/fonts"} {
    if (const char* home = std::getenv("HOME"))
        _folders.push_back(fs::path(home) / ".local/share/fonts");
}

Font& FontLibrary::Get(FontName name) {
    Font* font = Find(name);
    if (!font)
        throw ContentError(fmt::format("The font {} is not installed", SourceOf(name).path));
    return *font;
}

Font* FontLibrary::FindFor(char32_t code, FontName preferred) {
    // Get throws if the preferred font is not installed; the fonts tried after it are passed over
    // when absent.
    if (Font& font = Get(preferred); font.Has(code))
        return &font;
    for (const FontName name : EnumValues<FontName>())
        if (Font* font = Find(name); font && font->Has(code))
            return font;
    return nullptr;
}

const VirtualGlyph* FontLibrary::FindVirtual(char32_t code) const {
    const auto glyph = _virtualGlyphs.find(code);
    return glyph == _virtualGlyphs.end() ? nullptr : &glyph->second;
}

Font* FontLibrary::Find(FontName name) {
    auto known = _fonts.find(name);
    if (known == _fonts.end()) {
        const FontSource source = SourceOf(name);
        const auto file = Locate(source.path);
        // A null entry records a font that was not found, so the folders are not searched again
        // for it. If the Font constructor throws, nothing is stored.
        known = _fonts.emplace(name, file ? std::make_unique<Font>(*file, source.lineBox) : nullptr).first;
    }
    return known->second.get();
}

std::optional<fs::path> FontLibrary::Locate(std::string_view usualPath) const {
    std::error_code error;
    // The usual path is tried in every folder before any is walked, as a recursive search costs
    // far more.
    for (const fs::path& folder : _folders)
        if (fs::exists(folder / usualPath, error))
            return folder / usualPath;
    // Only the file name has to match here, so DejaVuSans.ttf is found in whatever subfolder it
    // lies. A folder that cannot be opened sets the error and is skipped.
    const fs::path fileName = fs::path(usualPath).filename();
    for (const fs::path& folder : _folders)
        for (fs::recursive_directory_iterator file(folder, error), end; !error && file != end;
             file.increment(error))
            if (file->path().filename() == fileName)
                return file->path();
    return std::nullopt;
}

} // namespace wisp
