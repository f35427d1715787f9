#pragma once

#include "repair/Props.h"
#include "repair/animations/AbstractAnim.h"

namespace wisp {

/// Grows parts one after another, at a pace of its own.
class Loc2FlowerAnim : public AbstractAnim {
public:
    explicit Loc2FlowerAnim(Transforms flowerParts) : _flowerParts(std::move(flowerParts)) {}

    void SetBrokenPose() override;

private:
    Routine Steps(float time) override;

    Transforms _flowerParts;
};

} // namespace wisp
