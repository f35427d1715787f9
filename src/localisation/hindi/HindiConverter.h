#pragma once

#include "framework/neighbours/IHindiConverter.h"

namespace wisp {

/// Rewrites Devanagari into the glyph codes of the pre-shaped font, in the order in which they are drawn:
/// half forms and conjuncts, the i sign before its cluster, the reph after it, and top marks merged.
class HindiConverter : public IHindiConverter {
public:
    std::string Convert(std::string_view text) const override;
};

} // namespace wisp
