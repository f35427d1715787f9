#pragma once

#include <string>
#include <string_view>

namespace wisp {

/// Turns plain Hindi into the glyph codes of a pre-shaped font.
class IHindiConverter {
public:
    virtual ~IHindiConverter() = default;

    virtual std::string Convert(std::string_view text) const = 0;
};

} // namespace wisp
