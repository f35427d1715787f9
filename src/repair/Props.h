#pragma once

#include "engine/base/Handle.h"

#include <vector>

namespace wisp {

class ParticleSystem;
class Renderer;
class Transform;

// The lists of things that breakings, actions and their animations work on.

using Sprites = std::vector<Handle<Renderer>>;
using Effects = std::vector<Handle<ParticleSystem>>;
using Transforms = std::vector<Handle<Transform>>;

void Fade(const Sprites& sprites, float alpha, float seconds = 0);
void Play(const Effects& effects);
void Stop(const Effects& effects);

/// Sprites that come and go together.
struct SpriteSwap {
    Sprites show;
    Sprites hide;

    void Apply(float seconds = 0) const;
};

} // namespace wisp
