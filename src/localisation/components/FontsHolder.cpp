/*
 * Gives a label the font of a language, unless it wears one that must stay.
 */
#include "localisation/components/FontsHolder.h"

#include "engine/core/Core.h"
#include "engine/text/Label.h"

namespace wisp {

void FontsHolder::Apply(Label& label, const std::string& languageCode) const {
    // The fonts themselves are compared, not the resource names, so a protected font is recognised
    // under whichever name it was loaded.
    for (const std::string& name : _data.notReplacedFonts)
        if (Load(name) == label.GetFont())
            return;
    // A language without an entry gets the default font.
    const auto custom = _data.customFonts.find(languageCode);
    label.SetFont(Load(custom == _data.customFonts.end() ? _data.defaultFont : custom->second));
}

FontName FontsHolder::Load(const std::string& name) const {
    return ReadAs<FontName>(GetWorld().Template("Fonts/" + name)["font"]);
}

} // namespace wisp
