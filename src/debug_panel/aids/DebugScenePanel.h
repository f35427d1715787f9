#pragma once

#include "engine/base/Handle.h"
#include "engine/core/Component.h"

#include <vector>

namespace wisp {

/// Notes a group of a test scene's objects and their spacing, for whoever lays it out. It does nothing.
class DebugScenePanel : public Component {
public:
    void Describe(Fields& fields) override;

private:
    float _offset = 5;
    std::vector<Handle<Transform>> _objs;
};

} // namespace wisp
