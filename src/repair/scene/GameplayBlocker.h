#pragma once

#include "engine/core/Component.h"

#include <set>

namespace wisp {

class Collider;

/// Swallows the touches meant for the tools for as long as anybody holds it.
class GameplayBlocker : public Component {
public:
    void Describe(Fields& fields) override;

    /// Blocking twice is blocking once.
    void Block(const Component& holder);
    void Unblock(const Component& holder);
    bool IsBlocking() const { return !_lockBehaviours.empty(); }

private:
    void OnCreate() override { Refresh(); }
    void Refresh();

    Handle<Collider> _collider;
    std::set<const Component*> _lockBehaviours;
};

} // namespace wisp
