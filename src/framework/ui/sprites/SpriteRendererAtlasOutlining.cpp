/*
 * Waits for the end of the frame and then hands the sprite's atlas scale to its material, provided
 * that this has an outline or universal shader.
 */
#include "framework/ui/sprites/SpriteRendererAtlasOutlining.h"

#include "engine/core/Core.h"
#include "engine/graphics/SpriteRenderer.h"

namespace wisp {

WISP_COMPONENT(SpriteRendererAtlasOutlining);

Routine SpriteRendererAtlasOutlining::PassScale() {
    // A sprite or material that is set earlier in the same frame is therefore the one that gets
    // read below.
    co_await EndOfFrame();
    SpriteRenderer* renderer = GetObject().Get<SpriteRenderer>();
    // Only baked sprites have names, and only they lie in an atlas.
    if (!renderer || renderer->GetSprite().name.empty())
        co_return;
    Material& material = renderer->GetMaterial();
    if (material.GetShader() == Shader::SpriteOutline || material.GetShader() == Shader::SpriteUniversal)
        material.SetFloat("_atlasScale", renderer->GetSprite().atlasScale);
    else
        LogError("При попытке использования AtlasScale для Outline на компоненте SpriteRenderer объекта "
                 "\"{}\" не найден нужный материал SpriteOutline/SpriteUniversal",
                 Name());
}

} // namespace wisp
