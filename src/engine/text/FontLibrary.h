#pragma once

#include "engine/base/Enum.h"
#include "engine/text/GlyphAtlas.h"

#include <map>
#include <optional>
#include <string>

namespace wisp {

/// In the order in which they are tried for a character that a label's own font lacks.
WISP_ENUM(FontName, Comfortaa, NotoSansArabic, NotoSansDevanagari, DejaVuSans, DejaVuSansMono,
          ComfortaaRegular);

/// What a code is drawn as that no real font has.
struct VirtualGlyph {
    /// A sign that cannot be shaped on its own is shaped on a letter, and only its own glyphs are taken.
    enum class Take { All, First, AllButFirst };

    std::u32string cluster;
    Take take = Take::All;
};

/// The game's fonts, each loaded when it is first needed.
class FontLibrary {
public:
    /// Looks in the system's font folders.
    FontLibrary();
    explicit FontLibrary(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

    /// Throws a ContentError that names a font that is not installed.
    Font& Get(FontName name);
    /// The preferred font if it has the character, else the first that does; null if none does.
    Font* FindFor(char32_t code, FontName preferred);
    GlyphAtlas& Glyphs() { return _glyphs; }

    void DefineVirtual(char32_t code, VirtualGlyph glyph) { _virtualGlyphs[code] = std::move(glyph); }
    /// Null for an ordinary character.
    const VirtualGlyph* FindVirtual(char32_t code) const;

private:
    Font* Find(FontName name);
    std::optional<std::filesystem::path> Locate(std::string_view usualPath) const;

    std::vector<std::filesystem::path> _folders;
    /// Null for one that is not installed.
    std::map<FontName, std::unique_ptr<Font>> _fonts;
    std::map<char32_t, VirtualGlyph> _virtualGlyphs;
    GlyphAtlas _glyphs;
};

} // namespace wisp
