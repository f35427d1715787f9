#pragma once

#include "engine/core/Service.h"
#include "engine/text/FontLibrary.h"

#include <map>

namespace wisp {

class Label;

/// Fonts by the name of their resource, "Fonts/<name>".
struct FontsHolderData {
    std::string defaultFont = "MainFont SDF";
    /// By language code.
    std::map<std::string, std::string> customFonts;
    std::vector<std::string> notReplacedFonts{"LogoFont SDF"};
};

/// Where it is bound, localised labels take each language's own font. This game does not bind it.
class FontsHolder : public Service {
public:
    explicit FontsHolder(FontsHolderData data = {}) : _data(std::move(data)) {}

    void Apply(Label& label, const std::string& languageCode) const;

private:
    FontName Load(const std::string& name) const;

    FontsHolderData _data;
};

} // namespace wisp
