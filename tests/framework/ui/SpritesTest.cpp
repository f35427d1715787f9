/*
 * Checks the helpers that change sprites and labels, either at once or over a duration, on a
 * single object carrying all the components involved. Colour changes are read back from the
 * renderer or label, while shader values are read from the material, alone or resolved together
 * with the renderer's own properties. Timed changes advance only while the stage runs, and a
 * shared callback counts how many of them finished. Which shader the material has decides whether
 * a shader value can be written at all.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "framework/ui/sprites/RichTextExtensions.h"
#include "framework/ui/sprites/SpriteRendererExtensions.h"
#include "framework/ui/sprites/UniversalSprite.h"
#include "framework/ui/sprites/VectorSpriteRendererColor.h"
#include "support/LogCapture.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

class Sprites : public testing::Test {
protected:
    Stage stage;
    // The order of the components matters, because one test picks the outlining component by its
    // index, 3. It starts disabled so that it writes nothing until that test enables it.
    Object& object = stage.Spawn(R"({ "name": "Thing", "components": {
        "SpriteRenderer": { "sprite": "GUI/Kit/ok" }, "Label": { "text": "0123456789" },
        "VectorSpriteRendererColor": { "grayscaleFactor": 0.25 }, "SpriteRendererAtlasOutlining": { "enabled": false },
        "SpriteRendererUniversalSprite": { "switchableSprites": ["GUI/Kit/home"] }, "ToolkitUniversalSprite": {} } })");
    SpriteRenderer& sprite = object.Require<SpriteRenderer>();
    Label& label = object.Require<Label>();
    int calls = 0;
    // Tied to the object and counting in the fixture, so several operations can share it and the
    // sum tells how many completed.
    Callback<> count{&object, [this] { ++calls; }};
};

TEST_F(Sprites, WithNoTimeOnlyALabelCallsBack) {
    // A zero duration applies the alpha immediately, returns nothing to wait for and leaves the
    // callback uncalled. A null sprite is tolerated in the same way, even with a duration.
    EXPECT_FALSE(SpriteRendererExtensions::SetAlpha(&sprite, 0.5f, 0, count));
    EXPECT_FALSE(SpriteRendererExtensions::SetAlpha(nullptr, 0.5f, 1, count));
    EXPECT_EQ(sprite.GetColor(), Color().WithAlpha(0.5f));
    EXPECT_EQ(calls, 0);
    // A label differs from a sprite here: with zero duration it also returns nothing, but it does
    // run the callback.
    EXPECT_FALSE(RichTextExtensions::SetAlpha(&label, 0, 0, count));
    EXPECT_EQ(label.Alpha(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(Sprites, AFadeAndATintRunLinearlySideBySide) {
    SpriteRendererExtensions::SetAlpha(&sprite, 0, 1, count);
    SpriteRendererExtensions::SetColorIgnoreAlpha(&sprite, Red, 1, count);
    RichTextExtensions::SetAlpha(&label, 0, 1, count);
    stage.Wait(0.5f);
    // From opaque white, half of a fade to 0 and half of a tint to red give green, blue and alpha
    // of 0.5 each. Neither operation may overwrite the channels of the other.
    EXPECT_LT(Distance(sprite.GetColor(), Color{1, 0.5f, 0.5f, 0.5f}), 0.01f);
    EXPECT_EQ(calls, 0);
    stage.Wait(1);
    EXPECT_EQ(sprite.GetColor(), Red.WithAlpha(0));
    EXPECT_EQ(calls, 3);
}

TEST_F(Sprites, ShaderValuesNeedTheirShader) {
    auto& vector = object.Require<VectorSpriteRendererColor>();
    Material& material = sprite.GetMaterial();
    const LogCapture log;
    // The initial shader suits neither call, so each logs a message naming the shaders it needs,
    // and the grayscale value stays 0.
    SpriteRendererExtensions::SetGrayscale(sprite, 1);
    VectorSpriteRendererColorExtensions::SetAlpha(vector, 0);
    EXPECT_TRUE(log.Has("объекта \"Thing\" не найден нужный материал SpriteGrayscale или SpriteUniversal"));
    EXPECT_TRUE(log.Has("VectorSpriteColor || VectorGradientSpriteColor"));
    EXPECT_EQ(material.GetFloat("_GrayscaleFactor"), 0);

    material.SetShader(Shader::SpriteUniversal);
    // Out of range input is clamped: 1.7 ends as 1, and the outline alpha of -1 fades to 0 while
    // the outline keeps its red.
    SpriteRendererExtensions::SetGrayscale(sprite, 1.7f);
    SpriteRendererExtensions::SetOutlineColor(sprite, Red);
    SpriteRendererExtensions::SetOutlineAlpha(sprite, -1, 0.1f);
    // Once enabled, the outlining component supplies the material with the atlas scale of the
    // current sprite.
    object.Components().at(3)->SetEnabled(true);
    stage.Wait(0.2f);
    EXPECT_EQ(material.GetFloat("_GrayscaleFactor"), 1);
    EXPECT_EQ(material.GetColor("_OutlineColor"), Red.WithAlpha(0));
    EXPECT_EQ(material.GetFloat("_atlasScale"), sprite.GetSprite().atlasScale);

    material.SetShader(Shader::VectorSpriteColor);
    VectorSpriteRendererColorExtensions::SetAlpha(vector, 0.5f);
    VectorSpriteRendererColorExtensions::SetColorIgnoreAlpha(vector, Blue);
    // Resolving combines the material with the renderer's properties, as the vector colour is kept
    // per renderer. The 0.25 comes from the component's configured factor, not from a call in this
    // test.
    const Material::Look look = material.Resolve(sprite.Properties());
    EXPECT_EQ(look.tint, Blue.WithAlpha(0.5f));
    EXPECT_EQ(look.effect.grayscale, 0.25f);

    // A value that is only kept shows when an operation of its own writes it, not with another's.
    vector.SetTextureColor(Red);
    VectorSpriteRendererColorExtensions::SetGrayscale(vector, 0.75f);
    EXPECT_EQ(material.Resolve(sprite.Properties()).effect.flatColor, Color());
    // The transition of 2 is clamped to 1. It changes the flatness only, so the red stored above
    // still does not show and the grayscale stays 0.75.
    VectorSpriteRendererColorExtensions::SetTextureColorTransition(vector, 2, 0.5f);
    stage.Wait(0.6f);
    const Material::Look later = material.Resolve(sprite.Properties());
    EXPECT_EQ(later.effect.flatness, 1);
    EXPECT_EQ(later.effect.flatColor, Color());
    EXPECT_EQ(later.effect.grayscale, 0.75f);
}

TEST_F(Sprites, PicturesChangeByNameAndAnUnknownNameChangesNothing) {
    const auto shown = [&](UniversalSprite& universal, std::string_view name) {
        universal.SetSprite(name);
        return sprite.GetSprite().name;
    };
    auto& listed = object.Require<SpriteRendererUniversalSprite>();
    auto& any = object.Require<ToolkitUniversalSprite>();
    // This variant accepts only names from its configured list, so "close" is refused here
    // although the other variant finds it below. Both draw through the same renderer, so each call
    // starts from the picture left by the one before.
    EXPECT_EQ(shown(listed, "close"), "GUI/Kit/ok");
    EXPECT_EQ(shown(listed, "home"), "GUI/Kit/home");
    EXPECT_EQ(shown(any, "close"), "GUI/Kit/close");
    EXPECT_EQ(shown(any, "nothing"), "GUI/Kit/close");
}

TEST_F(Sprites, ALabelTypesItselfAndPassesThroughAGradient) {
    // Key times are fractions of the duration: over 2 seconds, green falls at 0.5 s and blue at
    // 1.8 s.
    const GradientColorKey keys[] = {{Red, 0}, {Green, 0.25f}, {Blue, 0.9f}};
    RichTextExtensions::SetGradientColor(label, keys, 2, count);
    // Without a duration the count drops to 0 at once, which gives the timed call its start;
    // halfway to 10 it shows 5.
    RichTextExtensions::SetMaxVisibleCharacters(label, 0);
    RichTextExtensions::SetMaxVisibleCharacters(label, 10, 1);
    EXPECT_EQ(label.GetColor(), Red);
    stage.Wait(0.5f);
    EXPECT_LT(Distance(label.GetColor(), Green), 0.01f);
    EXPECT_EQ(label.MaxVisibleCharacters(), 5);
    // At 1.9 s the last key is already passed, but the callback waits for the full 2 seconds.
    stage.Wait(1.4f);
    EXPECT_EQ(calls, 0);
    stage.Wait(0.15f);
    EXPECT_EQ(label.GetColor(), Blue);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace wisp
