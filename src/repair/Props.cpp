/*
 * Applies a fade, a start or a stop to each item of a list, and swaps two sets of sprites. Empty
 * lists do nothing.
 */
#include "repair/Props.h"

#include "engine/effects/ParticleSystem.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"

namespace wisp {

void Fade(const Sprites& sprites, float alpha, float seconds) {
    for (Renderer* sprite : sprites)
        SpriteRendererExtensions::SetAlpha(sprite, alpha, seconds);
}

void Play(const Effects& effects) {
    for (const auto& effect : effects)
        effect->Play();
}

void Stop(const Effects& effects) {
    for (const auto& effect : effects)
        effect->Stop();
}

void SpriteSwap::Apply(float seconds) const {
    // Both sets fade over the same time, so one gives way to the other.
    Fade(hide, 0, seconds);
    Fade(show, 1, seconds);
}

} // namespace wisp
