#pragma once

#include "engine/core/Component.h"
#include "framework/ui/buttons/AuthoredCall.h"

namespace wisp {

/// Spreads objects, by default its active children, evenly about the world's x 0. Buttons may call it.
class TransformHorizontalCentering : public Component, public ICallTarget {
public:
    void Describe(Fields& fields) override;
    bool Call(const AuthoredCall& call) override;

    /// As far as `extremeValue` on either side. A single object goes to the middle.
    void RebuildWithExtremeValue();
    /// `offset` apart.
    void RebuildWithOffset();
    void FillObjectList();

private:
    float Gaps();
    void Spread(float spacing);

    std::vector<Handle<Transform>> _objects;
    float _extremeValue = -8;
    float _offset = 1;
};

} // namespace wisp
