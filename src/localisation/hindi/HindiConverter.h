#pragma once

#include "engine/base/Log.h"
#include "framework/neighbours/IHindiConverter.h"

namespace wisp {

/// Rewrites Devanagari into the glyph codes of the pre-shaped font, in the order in which they are drawn:
/// half forms and conjuncts, the i sign before its cluster, the reph after it, and top marks merged.
class HindiConverter : public IHindiConverter {
public:
    std::string Convert(std::string_view text) const override;

    /// Writes the items to the engine's log, one line each: a look at the positions or pieces of a step
    /// while its tables are being tuned.
    template <class Items>
    static void PrintCollection(const Items& items) {
        for (const auto& item : items)
            LogInfo("{}", item);
    }
};

} // namespace wisp
