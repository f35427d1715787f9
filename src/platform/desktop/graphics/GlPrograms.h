#pragma once

#include "engine/graphics/DrawList.h"

#include <map>

namespace wisp {

/// The sprite shader, compiled on first use for each mix of features, so that no pixel pays for an effect
/// that it does not have.
class GlPrograms {
public:
    enum Attribute : unsigned { Position, Uv, Tint };

    GlPrograms() = default;
    ~GlPrograms();
    GlPrograms(const GlPrograms&) = delete;
    GlPrograms& operator=(const GlPrograms&) = delete;

    /// Makes the batch's program current, with its view and its effect's values.
    void Use(const DrawList::Batch& batch, Vec2 textureSize);
    /// The shader compiler keeps what it has made for itself, its built-in functions among them (some 6 MiB
    /// on a software renderer), until it is told that no program follows for now. After each build it is told
    /// so, unless held for more that follow.
    void HoldCompiler(bool held);

private:
    struct Program {
        unsigned name = 0;
        int view = -1;
    };

    static Program Build(unsigned features);

    std::map<unsigned, Program> _programs;
    bool _compilerHeld = false;
};

} // namespace wisp
