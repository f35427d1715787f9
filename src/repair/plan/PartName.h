#pragma once

#include "engine/core/Node.h"

namespace wisp {

/// The name of a part of a subject, with where it was written, for the error if there is no such part.
struct PartName {
    std::string text;
    Node place;
};

inline void Read(const Node& node, PartName& name) {
    name = {node.Text(), node};
}

using PartNames = std::vector<PartName>;

} // namespace wisp
