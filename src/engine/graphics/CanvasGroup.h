#pragma once

#include "engine/core/Component.h"

namespace wisp {

/// Fades all that its object and its descendants draw, leaving their own colours alone. Groups within groups
/// multiply.
class CanvasGroup : public Component {
public:
    CanvasGroup() { SkipUpdates(); }

    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

private:
    float _alpha = 1;
};

} // namespace wisp
