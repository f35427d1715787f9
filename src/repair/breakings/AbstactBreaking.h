#pragma once

#include "repair/actions/AbstractAction.h"

namespace wisp {

class AbstactBreaking;

using Breakings = std::vector<Handle<AbstactBreaking>>;

/// Something that can be broken: it knows how that looks, and which actions mend it, phase by phase.
class AbstactBreaking : public Component {
public:
    AbstactBreaking() { SkipUpdates(); }

    /// Whether it takes part in the phases. That stays so after it has been mended.
    virtual bool IsBroken() const = 0;
    /// At most once, before the first phase.
    virtual void SetBrokenState() = 0;
    /// Activates and gives its actions for the phase that begins.
    virtual Actions Activate() = 0;

    /// Breaks between `least` and `most` of the candidates, and gives those in the order drawn.
    static Breakings BreakSome(Breakings candidates, int least, int most, Random& random);
    /// The actions of those that are broken, joined.
    static Actions ActivateAll(const Breakings& breakings);
};

} // namespace wisp
