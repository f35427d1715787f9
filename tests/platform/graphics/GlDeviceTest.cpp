/*
 * Draws small scenes through a DrawList and a GlDevice into an offscreen window and reads the
 * pixels back to check them. The fixture keeps one list open: its Draw finishes the list, draws
 * it, stores the pixels in `frame` and opens the list again, so a test adds quads and then looks.
 * Tests of partial redrawing call the device directly instead, so that the same list can be drawn
 * twice, with Forget in between to make the second a whole frame to compare with. Texture tests
 * watch how pixels are loaded on other threads and reach the device over several frames.
 */
#include "platform/desktop/graphics/GlDevice.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "platform/desktop/graphics/GlWindow.h"

#include <GLES2/gl2.h>
#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <random>
#include <thread>

namespace wisp {
namespace {

constexpr int Side = 100;
constexpr Color Black{0, 0, 0}, Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, White{}, Clear{0, 0, 0, 0};
// The world's y grows upwards while images and At count rows downwards, so the world's top edge, y
// = 100, is row 0.
const Rect Whole{{0, 0}, {Side, Side}};
const Rect WholeUv{{0, 0}, {1, 1}};

MATCHER_P(IsAbout, expected, "") {
    *result_listener << "which is " << arg.r << ' ' << arg.g << ' ' << arg.b;
    return Distance(arg, expected) < 0.06f;
}

template <class F>
Image Painted(int side, F colorAt) {
    Image image{side, side};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const PackedColor color = colorAt(x, y);
            image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
        }
    }
    return image;
}

Image Filled(Color color, int side = 4) {
    return Painted(side, [=](int, int) { return color; });
}

/// One unit of the world is one pixel of the frame.
class GlDeviceTest : public testing::Test {
protected:
    GlDeviceTest() { Begin(); }

    void Begin() {
        list.Reset(Black);
        list.SetView(Whole);
    }

    void Draw() {
        list.Finish();
        device.Draw(list, Side, Side);
        frame = device.ReadFrame();
        Begin();
    }

    void Draw(Texture& texture, const Effect* effect = nullptr, Color tint = White) {
        list.Add(Whole, WholeUv, {}, tint, {.texture = &texture, .effect = effect});
        Draw();
    }

    /// From the top left.
    Color At(int x, int y) const {
        const uint8_t* pixel = &frame.pixels[static_cast<size_t>(y * Side + x) * 4];
        return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
    }

    /// Expects `color` within `area` and, outside it, the pixels of `elsewhere` exactly.
    void ExpectOnlyWithin(const Rect& area, Color color, const Image& elsewhere) const {
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                const size_t at = (static_cast<size_t>(y) * Side + x) * 4;
                // Tests the pixel's centre, turned to the world's upward y: column 30, row 30 is
                // the point (30.5, 69.5), which a rect from (30, 20) to (80, 70) holds, while row
                // 29 at 70.5 lies outside.
                if (area.Contains({x + 0.5f, Side - y - 0.5f}))
                    EXPECT_THAT(At(x, y), IsAbout(color)) << x << ", " << y;
                else
                    ASSERT_TRUE(std::equal(frame.pixels.begin() + static_cast<long>(at),
                                           frame.pixels.begin() + static_cast<long>(at + 4),
                                           elsewhere.pixels.begin() + static_cast<long>(at)))
                        << x << ", " << y;
            }
    }

    GlWindow window{"Test", Side, Side, GlWindow::Mode::Offscreen};
    GlDevice device{window.KeepsPixels()};
    DrawList list;
    Image frame;
};

TEST_F(GlDeviceTest, DrawsTexturesUprightAndFollowsTheirUpdates) {
    Texture texture(Painted(Side, [](int x, int y) { return x < 50 && y < 50 ? Red : Blue; }));
    Draw(texture);
    EXPECT_THAT(At(10, 10), IsAbout(Red));
    EXPECT_THAT(At(10, 90), IsAbout(Blue));
    EXPECT_THAT(At(90, 10), IsAbout(Blue));

    // Covers columns 80 to 99 of rows 0 to 19, so the point at (90, 10) turns green and (10, 10)
    // keeps its red. The update after it gives a 4 by 4 image to a texture of 100 by 100, and must
    // replace the whole of it.
    texture.Update(80, 0, Filled(Green, 20));
    Draw(texture);
    EXPECT_THAT(At(90, 10), IsAbout(Green));
    EXPECT_THAT(At(10, 10), IsAbout(Red));

    texture.Update(Filled(White));
    Draw(texture);
    EXPECT_THAT(At(10, 10), IsAbout(White));
}

TEST_F(GlDeviceTest, LoadsEachTextureOnceElsewhereAndOfThoseOutOfSightTakesOneAFrame) {
    std::atomic<int> loads = 0;
    std::atomic<bool> loadedHere = false;
    // `drawing` is taken when the lambda is made, on the test's thread, so a load that ran there
    // would set `loadedHere`. The counters are atomic because loads run on other threads.
    const auto load = [&, drawing = std::this_thread::get_id()] {
        ++loads;
        loadedHere = loadedHere || std::this_thread::get_id() == drawing;
        return Filled(Red);
    };
    Texture aside(load), transparent(load);
    const auto onDevice = [&] { return !!aside.OnDevice() + !!transparent.OnDevice(); };
    const auto drawNeither = [&] {
        // Side / 8 is 12 in whole numbers, so this quad starts 12 pixels beyond the right edge:
        // near, but out of sight. The other lies in view but is tinted fully transparent, so
        // neither has to be shown.
        list.Add(Whole, WholeUv, {.origin = {Side + Side / 8, 0}}, White, {&aside});
        Draw(transparent, nullptr, Clear);
    };

    drawNeither();
    EXPECT_EQ(onDevice(), 0) << "a frame must not wait for what it does not show";
    while (!aside.IsLoaded() || !transparent.IsLoaded())
        std::this_thread::yield();
    // Both are decoded by now, yet one frame takes one of them and the next takes the other; the
    // third frame has nothing left to take.
    for (const int expected : {1, 2, 2}) {
        drawNeither();
        EXPECT_EQ(onDevice(), expected);
    }

    Draw(aside);
    EXPECT_EQ(loads, 2);
    EXPECT_FALSE(loadedHere);
    EXPECT_THAT(At(50, 50), IsAbout(Red));
}

TEST_F(GlDeviceTest, LetsGoOfWhatHasLongBeenFarAndLoadsItAgainWhenItComesNear) {
    int loads = 0;
    Texture page([&] { return ++loads, Filled(Red); }), near([] { return Filled(Blue); });
    Texture painted(Filled(Green)), patched([] { return Filled(Green); });
    Texture alsoShown([] { return Filled(Green); });
    for (Texture* texture : {&page, &near, &painted, &patched, &alsoShown})
        Draw(*texture);
    // This texture has a loader, but the loader cannot make the patched pixel again, so letting go
    // of it would lose the update.
    patched.Update(0, 0, Filled(Blue, 1));
    Draw(patched);
    const auto allOnDevice = [&] {
        return page.OnDevice() && near.OnDevice() && painted.OnDevice() && patched.OnDevice() &&
               alsoShown.OnDevice();
    };

    // Half a second at a time, as a child might drag something away and back.
    const Affine far{.origin = {Side * 3, 0}}, justOutOfSight{.origin = {Side + Side / 8, 0}};
    const auto drawAside = [&] {
        for (Texture* texture : {&page, &painted, &patched, &alsoShown})
            list.Add(Whole, WholeUv, far, White, {texture});
        list.Add(Whole, WholeUv, justOutOfSight, White, {&near});
        Draw(alsoShown);
    };
    for (int frame = 0; frame < 30; ++frame)
        drawAside();
    Draw(page);
    ASSERT_TRUE(allOnDevice()) << "what comes back soon stays";

    int frames = 0;
    // Counting starts just after the page was last shown. The limit of 600 ends the loop if the
    // page is never let go, and the check after it wants at least 60 frames, so that a short
    // absence costs no reload.
    for (; page.OnDevice() && frames < 600; ++frames)
        drawAside();
    EXPECT_GE(frames, 60);
    EXPECT_FALSE(page.OnDevice()) << "after " << frames << " frames";
    EXPECT_TRUE(near.OnDevice() && alsoShown.OnDevice()) << "near, or shown as well, it stays";
    EXPECT_TRUE(painted.OnDevice() && patched.OnDevice()) << "with no loader to make it again, it stays";

    Draw(page);
    EXPECT_EQ(loads, 2);
    EXPECT_THAT(At(50, 50), IsAbout(Red));
}

TEST_F(GlDeviceTest, APageArrivesInStepsAndDrawsAsOneTakenAtOnce) {
    // Big enough for a step that makes its room, three that fill its largest level and one for the rest.
    Image page{2000, 1500};
    page.pixels.resize(size_t{2000} * 1500 * 4);
    // Each byte follows from its own index, so rows that landed in the wrong place would be likely
    // to show in the comparisons.
    for (size_t i = 0; i < page.pixels.size(); ++i)
        page.pixels[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
    // Smaller than painted, which reads the smaller levels, and texel for pixel, which reads only the
    // largest.
    const Rect small = WholeUv, large{{0.5f, 0.5f}, {0.55f, 0.5f + 1 / 15.0f}};
    // `small` squeezes 2000 by 1500 texels into 100 by 100 pixels. `large` takes 0.05 of the width
    // and 1/15 of the height, 100 texels each way, one for each pixel.
    const auto drawn = [&](Texture& texture, const Rect& uv) {
        list.Add(Whole, uv, {}, White, {&texture});
        Draw();
        return frame.pixels;
    };
    Texture atOnce(page);
    const std::vector<uint8_t> expectedSmall = drawn(atOnce, small), expectedLarge = drawn(atOnce, large);

    const auto load = [&] { return page; };
    Texture stepped(load), shownMidway(load), shownLarge(load);
    const auto drawNone = [&] {
        for (Texture* texture : {&stepped, &shownMidway, &shownLarge})
            list.Add(Whole, WholeUv, {.origin = {Side + Side / 8, 0}}, White, {texture});
        Draw();
    };
    drawNone();
    // The device decodes two at a time.
    shownLarge.LoadAhead();
    while (!stepped.Decoded() || !shownMidway.Decoded() || !shownLarge.Decoded())
        std::this_thread::yield();
    for (int step = 1; step <= 4; ++step) {
        // OnDevice turns true with the first step, when the page gets its room, while IsOnDevice
        // waits for the smaller levels too. The check stands before the step, so it covers the
        // states after zero to three steps.
        EXPECT_FALSE(stepped.IsOnDevice()) << "step " << step;
        drawNone();
        EXPECT_TRUE(stepped.OnDevice()) << "step " << step;
        EXPECT_FALSE(shownMidway.OnDevice()) << "a frame takes one step of one page";
    }
    // Its smaller levels are made once it has all arrived, and taken in a frame of their own; meanwhile no
    // other page begins.
    while (!stepped.IsOnDevice()) {
        drawNone();
        EXPECT_FALSE(shownMidway.OnDevice());
    }
    // With the first page complete, the next one begins: two frames give it its room and part of
    // its largest level, which leaves it midway for the drawing below.
    drawNone();
    EXPECT_TRUE(shownMidway.OnDevice());
    drawNone();
    EXPECT_FALSE(shownMidway.IsOnDevice());

    // One that is shown is taken whole, or as much of it as is read: rows that have arrived may have been
    // given back, and the others stay.
    for (Texture* texture : {&stepped, &shownMidway}) {
        EXPECT_TRUE(drawn(*texture, small) == expectedSmall);
        EXPECT_TRUE(texture->IsOnDevice());
        EXPECT_TRUE(drawn(*texture, large) == expectedLarge);
    }
    // Drawn texel for pixel, the page needs just its largest level, so the picture is right though
    // the smaller ones are not there yet. Once IsLoaded says they are made, a further frame takes
    // them.
    EXPECT_TRUE(drawn(shownLarge, large) == expectedLarge);
    EXPECT_FALSE(shownLarge.IsOnDevice()) << "the smaller levels wait for a frame of their own";
    while (!shownLarge.IsLoaded())
        std::this_thread::yield();
    EXPECT_TRUE(drawn(shownLarge, large) == expectedLarge);
    EXPECT_TRUE(shownLarge.IsOnDevice());
    EXPECT_TRUE(drawn(shownLarge, small) == expectedSmall);
}

TEST_F(GlDeviceTest, AFrameWaitsForTheTexturesThatItShows) {
    Texture shown([] { return Filled(Green); });
    // Nothing has asked for this texture before, so green in the very first frame means that Draw
    // waited for the loader.
    Draw(shown);
    EXPECT_THAT(At(50, 50), IsAbout(Green));
}

TEST_F(GlDeviceTest, BuildingTheProgramsAheadChangesNothingThatIsDrawnAfter) {
    Texture page(Painted(Side, [](int x, int y) { return x < 50 && y < 50 ? Red : Blue.WithAlpha(0.5f); }));
    Texture video(Filled(Green), Texture::Filter::Linear);
    const Effect gray{.grayscale = 1, .uv = WholeUv};
    const auto drawAll = [&] {
        // Blended and not, with the page drawn smaller than painted and the video larger, and a program that
        // is not built ahead.
        list.Add(Whole, WholeUv, {}, White, {&page});
        list.Add(Rect{{0, 0}, {40, 40}}, WholeUv, {}, White, {.texture = &page, .opaque = true});
        list.Add(Rect{{60, 60}, {100, 100}}, WholeUv, {}, White, {&video});
        list.Add(Rect{{40, 0}, {60, 100}}, {}, {}, Red.WithAlpha(0.5f), {});
        list.Add(Rect{{0, 60}, {40, 100}}, WholeUv, {}, White, {.texture = &video, .effect = &gray});
        Draw();
        return frame.pixels;
    };
    const std::vector<uint8_t> before = drawAll();
    // (20, 20) from the top left is the world point (20.5, 79.5), inside the gray video; pure
    // green has a luminance of about 0.59.
    EXPECT_THAT(At(20, 20), IsAbout(Color{0.59f, 0.59f, 0.59f}));
    device.WarmPrograms();
    EXPECT_TRUE(drawAll() == before);
}

TEST_F(GlDeviceTest, BlendsAddsAndClips) {
    list.Add(Whole, {}, {}, Red, {});
    list.SetClip(Rect{{0, 70}, {30, 100}});
    list.Add(Whole, {}, {}, Blue.WithAlpha(0.5f), {});
    list.SetClip(Rect{{70, 0}, {100, 30}});
    list.Add(Whole, {}, {}, PackedColor::Additive(Green), {});
    Draw();
    // The first clip is columns 0 to 29 of rows 0 to 29, so (29, 29) is its last pixel, half blue
    // over red, and its neighbours stay red. In the second clip green is added to red without
    // dimming it, which gives yellow.
    EXPECT_THAT(At(29, 29), IsAbout(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At(30, 29), IsAbout(Red));
    EXPECT_THAT(At(29, 30), IsAbout(Red));
    EXPECT_THAT(At(70, 70), IsAbout(Color{1, 1, 0}));

    Draw();
    EXPECT_THAT(At(10, 10), IsAbout(Black)) << "the last clip must not limit the next frame's clearing";
}

TEST_F(GlDeviceTest, FineDetailAveragesOutWhenDrawnSmall) {
    // Each pixel covers 2.5 by 2.5 texels. Picking single texels would give black, white or uneven
    // patterns; an even gray needs the smaller levels, in which the checks have been averaged.
    Texture checks(Painted(250, [](int x, int y) { return (x + y) % 2 ? White : Black; }));
    Draw(checks);
    for (int x = 20; x < 30; ++x)
        EXPECT_THAT(At(x, 41), IsAbout(Color{0.5f, 0.5f, 0.5f}));
}

/// The renderer's own level of a texture that it has made the levels of.
Image LevelOnDevice(GLuint texture, int level, int width, int height) {
    // OpenGL ES 2 has no call to read a texture back, so the level is attached to a framebuffer
    // and read from there. If that framebuffer is not complete, the image comes back all zeros.
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height) * 4)};
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return image;
}

TEST_F(GlDeviceTest, MakesTheSmallerLevelsAsTheRendererWould) {
    std::mt19937 random(7);
    // Even and odd sides, a long one, and a line.
    for (const auto& [width, height] : {std::pair{8, 8}, {7, 5}, {37, 91}, {1, 6}, {300, 1201}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height) * 4)};
        for (uint8_t& channel : image.pixels)
            channel = static_cast<uint8_t>(random());
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);

        const std::vector<Image> levels = SmallerLevels(image);
        ASSERT_FALSE(levels.empty());
        EXPECT_EQ(levels.back().width * levels.back().height, 1);
        for (size_t level = 0; level < levels.size(); ++level) {
            const Image& made = levels[level];
            // Sides halve rounding down and stop at 1: 37 by 91 goes to 18 by 45, 9 by 22, 4 by
            // 11, 2 by 5, 1 by 2 and 1 by 1. The full image is the device's level 0 and is not in
            // `levels`, hence the `level + 1` below.
            ASSERT_EQ(made.width, std::max(1, (level ? levels[level - 1].width : width) / 2));
            ASSERT_EQ(made.height, std::max(1, (level ? levels[level - 1].height : height) / 2));
            const Image own = LevelOnDevice(texture, static_cast<int>(level + 1), made.width, made.height);
            // Counts the bytes that differ at all; up to one in a hundred may. A level below 100
            // bytes, such as the 64 of a 4 by 4 one, therefore has to match exactly.
            size_t unlike = 0;
            for (size_t i = 0; i < own.pixels.size(); ++i) {
                ASSERT_LE(std::abs(own.pixels[i] - made.pixels[i]), 1) << "level " << level + 1;
                unlike += own.pixels[i] != made.pixels[i];
            }
            // The renderer places a few pixels of a long odd side a rounding apart.
            EXPECT_LE(unlike * 100, own.pixels.size()) << "level " << level + 1;
        }
        glDeleteTextures(1, &texture);
    }
}

TEST_F(GlDeviceTest, DrawsMoreQuadsThanOneCallCanIndex) {
    // 20000 quads have 80000 corners, more than the 65536 that 16-bit indices can name. They make
    // one batch, so the device has to split it, and the green quad, added last, is lost if the end
    // is left out.
    for (int i = 0; i < 20000; ++i)
        list.Add({{0, 0}, {1, 1}}, {}, {}, Red, {});
    list.Add({{50, 50}, {52, 52}}, {}, {}, Green, {});
    ASSERT_EQ(list.Batches().size(), 1u);
    Draw();
    EXPECT_THAT(At(51, 49), IsAbout(Green));
}

TEST_F(GlDeviceTest, EachShaderShowsItsOwnPropertiesAndNoOthers) {
    Texture square(Painted(
        Side, [](int x, int y) { return std::abs(x - 50) < 20 && std::abs(y - 50) < 20 ? Red : Clear; }));
    // Every shader is given all of these values, so one that read a property not its own would
    // show a colour that its row below does not expect.
    PropertyBlock values;
    values.SetFloat("_GrayscaleFactor", 1);
    values.SetFloat("_TextureColorTransition", 0.5f);
    values.SetColor("_TextureColor", Blue);
    values.SetFloat("_OutlineThickness", 0.5f);
    values.SetColor("_OutlineColor", Green);
    values.SetFloat("_Progression", 0.3f);
    values.SetColor("_Tint", {0, 1, 1});

    // Worked from the red square: its gray is 0.3; halfway to blue, plain red becomes purple and
    // the gray becomes slate, (0.15, 0.15, 0.65); the tint of (0, 1, 1) then takes slate's red
    // away.
    const Color gray{0.3f, 0.3f, 0.3f}, purple{0.5f, 0, 0.5f}, slate{0.15f, 0.15f, 0.65f},
        tinted{0, 0.15f, 0.65f};
    const struct {
        Shader shader;
        // The first two points lie in the square, on either side of its middle, and tell the
        // radial shader apart, which at 0.3 shows the upper right but not the upper left. `beside`
        // lies a few pixels outside the square, where just the two shaders with an outline paint.
        Color upperRight, upperLeft, beside;
    } cases[] = {{Shader::Default, Red, Red, Black},
                 {Shader::SpriteGrayscale, gray, gray, Black},
                 {Shader::SpriteColoring, purple, purple, Black},
                 {Shader::SpriteOutline, Red, Red, Green},
                 {Shader::SpriteUniversal, slate, slate, Green},
                 {Shader::SpriteRadial, Red, Black, Black},
                 {Shader::VectorSpriteColor, tinted, tinted, Black},
                 {Shader::VectorGradientSpriteColor, tinted, tinted, Black}};
    for (const auto& [shader, upperRight, upperLeft, beside] : cases) {
        SCOPED_TRACE(NameOf(shader));
        Material::Look look = Material(shader).Resolve(values);
        look.effect.uv = WholeUv;
        Draw(square, &look.effect, look.tint);
        EXPECT_THAT(At(60, 40), IsAbout(upperRight));
        EXPECT_THAT(At(40, 40), IsAbout(upperLeft));
        EXPECT_THAT(At(78, 50), IsAbout(beside));
        EXPECT_THAT(At(90, 50), IsAbout(Black));
    }
}

/// Frames of a little scene in a corner of a larger screen, in which some things move, change colour, change
/// places or get new pixels.
constexpr int SceneSide = 4 * Side;

class DamageScene {
public:
    /// Between two shades, so that a box and a whole frame must round it alike.
    static constexpr Color LaterBackground{0.2f, 0.45f, 0.7f};

    explicit DamageScene(Texture& texture) : _texture(texture) {}

    void Frame(DrawList& list, int frame) const {
        list.Reset(frame < 20 ? Black : LaterBackground);
        // The view is 400 units wide and is drawn into 100 pixels, so a pixel is four units and
        // the scene keeps to the 25 by 25 pixels at the lower left. A move of 3.3 units is less
        // than a pixel, which makes edges fall inside pixels.
        list.SetView(Rect{{0, 0}, {SceneSide, SceneSide}});
        list.Add(Rect{{0, 0}, {Side, 40}}, WholeUv, {}, Green, {.texture = &_texture});
        const float x = static_cast<float>(frame % 7) * 3.3f;
        list.Add(Rect{{x, 10}, {x + 25, 35}}, WholeUv, {}, White.WithAlpha(0.6f), {.texture = &_texture});
        list.Add(Rect{{60, 60}, {90, 90}}, {}, {}, frame % 5 == 0 ? Red : Blue.WithAlpha(0.5f), {});
        // Two that overlap, and change places now and then.
        const Rect a{{50, 5}, {80, 30}}, b{{65, 15}, {95, 45}};
        const bool swapped = frame % 4 < 2;
        // Rect `a` stays green and `b` stays red; what swaps is their order, so the change shows
        // where they overlap, from (65, 15) to (80, 30).
        list.Add(swapped ? b : a, {}, {}, swapped ? Red : Green.WithAlpha(0.7f), {});
        list.Add(swapped ? a : b, {}, {}, swapped ? Green.WithAlpha(0.7f) : Red, {});
        list.SetClip(Rect{{0, 50}, {40, 100}});
        list.Add(Rect{{20, 45 + x}, {70, 80 + x}}, WholeUv, {}, White, {.texture = &_texture});
    }

private:
    Texture& _texture;
};

TEST_F(GlDeviceTest, DrawsOnlyWhatChangedYetShowsWhatAWholeFrameWould) {
    ASSERT_TRUE(window.KeepsPixels());
    Texture texture(Painted(16, [](int x, int y) { return Color{x / 15.0f, y / 15.0f, 0.5f}; }));
    const DamageScene scene(texture);
    for (int frame = 0; frame < 30; ++frame) {
        // The large green quad is added just as before, so the device has to notice new pixels in
        // its texture.
        if (frame == 12)
            texture.Update(0, 0, Filled(Red, 8));
        scene.Frame(list, frame);
        device.Draw(list, Side, Side);
        const Image drawn = device.ReadFrame();
        // Without its memory of the last frame the device draws the whole of the next. The
        // following pass then starts from a whole frame, so a failure belongs to the frame named.
        device.Forget();
        device.Draw(list, Side, Side);
        ASSERT_EQ(drawn.pixels, device.ReadFrame().pixels) << "frame " << frame;
    }

    // What does not change is not drawn again: a mark left on the screen stays.
    glEnable(GL_SCISSOR_TEST);
    // glScissor counts from the bottom, so this is the 5 by 5 corner at the top left, where the
    // scene draws nothing but background.
    glScissor(0, Side - 5, 5, 5);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    device.Draw(list, Side, Side);
    const Image kept = device.ReadFrame();
    EXPECT_EQ(kept.pixels[0], 255) << "the top left corner was drawn again";
    device.Forget();
    device.Draw(list, Side, Side);
    EXPECT_EQ(device.ReadFrame().pixels[0], PackedColor(DamageScene::LaterBackground).r);
}

TEST_F(GlDeviceTest, EachBoxDrawsTheQuadsOfABatchThatReachItAsAWholeFrameWould) {
    ASSERT_TRUE(window.KeepsPixels());
    Texture texture(Painted(16, [](int x, int y) { return Color{x / 15.0f, y / 15.0f, 0.5f}; }));
    Texture edges(Filled(Green));
    for (int frame = 0; frame < 12; ++frame) {
        list.Reset(Black);
        list.SetView(Whole);
        // One batch of stripes, of which two far apart change in each frame: each box reaches a run of them
        // from within the batch, and the stripes beside the changed ones reach into its box by a pixel or so.
        // A second row, in the same batch, reaches into the same boxes a dozen quads further on.
        constexpr int Stripes = 12;
        for (const float bottom : {20.0f, 84.0f})
            for (int stripe = 0; stripe < Stripes; ++stripe) {
                const float x = static_cast<float>(stripe) * 8 + 2;
                // Frame 0 changes stripes 0 and 6, frame 1 stripes 1 and 11. The two numbers
                // differ by 4 * frame + 6, which is 6, 10 or 2 modulo 12, so they never meet. The
                // stripes are translucent, so one left out or blended twice in a box changes the
                // pixels.
                const bool changes =
                    bottom < 50 && (stripe == frame % Stripes || stripe == (frame * 5 + 6) % Stripes);
                list.Add(Rect{{x, bottom}, {x + 6, bottom + (bottom < 50 ? 60 : 10)}}, WholeUv, {},
                         White.WithAlpha(changes ? 0.5f : 0.8f), {.texture = &texture});
            }
        // A batch whose bounds hold every box, though none of its quads reaches one.
        list.Add(Rect{{0, 5}, {3, 95}}, WholeUv, {}, White.WithAlpha(0.9f), {.texture = &edges});
        list.Add(Rect{{97, 5}, {100, 95}}, WholeUv, {}, White.WithAlpha(0.9f), {.texture = &edges});
        list.Finish();
        device.Draw(list, Side, Side);
        const Image drawn = device.ReadFrame();
        device.Forget();
        device.Draw(list, Side, Side);
        ASSERT_EQ(drawn.pixels, device.ReadFrame().pixels) << "frame " << frame;
    }
}

TEST_F(GlDeviceTest, ASolidQuadMovingOverAPictureDrawsAgainOnlyWhereItWasAndIs) {
    ASSERT_TRUE(window.KeepsPixels());
    Texture texture(Painted(32, [](int x, int y) { return Color{x / 31.0f, y / 31.0f, 0.5f}; }));
    // Moving the cover changes how the picture is cut, so its pieces differ from the last frame's
    // though it looks the same; the device must not take that for a change over the whole screen.
    const auto frameWithCoverAt = [&](float x) {
        list.Reset(Black);
        list.SetView(Rect{{0, 0}, {Side, Side}});
        list.Add(Whole, WholeUv, {}, White, {.texture = &texture});
        list.Add(Rect{{x, x}, {x + 30, x + 30}}, {}, {}, Red, {});
        ASSERT_GT(list.Quads().size(), 2u) << "the picture is drawn in pieces round the cover";
    };
    frameWithCoverAt(10);
    device.Draw(list, Side, Side);
    // A mark far from the cover, at the top left, stays; the cover's new place is drawn.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, Side - 5, 5, 5);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    frameWithCoverAt(14);
    device.Draw(list, Side, Side);
    Image drawn = device.ReadFrame();
    EXPECT_EQ(drawn.pixels[0], 255) << "the picture was drawn again far from the cover";
    device.Forget();
    device.Draw(list, Side, Side);
    const Image whole = device.ReadFrame();
    std::fill_n(drawn.pixels.begin(), 4, whole.pixels[0]);
    // The white mark is in the partly drawn frame alone, so its 5 rows of 5 pixels, 4 bytes each,
    // are taken from the whole frame before the two are compared.
    for (int y = 0; y < 5; ++y)
        std::copy_n(whole.pixels.begin() + y * Side * 4, 5 * 4, drawn.pixels.begin() + y * Side * 4);
    EXPECT_EQ(drawn.pixels, whole.pixels);
}

TEST_F(GlDeviceTest, LeavesOutWhatASolidQuadDrawnLaterHidesAndShowsTheRestAsBefore) {
    Texture texture(Painted(32, [](int x, int y) { return Color{x / 31.0f, y / 31.0f, 0.5f}; }));
    const Rect cover{{30, 20}, {80, 70}};
    list.Add(Whole, WholeUv, {}, White, {.texture = &texture});
    Draw();
    const Image alone = frame;

    list.Add(Whole, WholeUv, {}, White, {.texture = &texture});
    list.Add(cover, {}, {}, Red, {});
    EXPECT_EQ(list.Quads().size(), 5u) << "the picture in four pieces round the cover, and the cover";
    Draw();
    ExpectOnlyWithin(cover, Red, alone);

    // A sky whose colour goes from the bottom to the top, or from side to side, is cut too; only the colours
    // at the cuts are rounded.
    for (const bool upwards : {true, false}) {
        const PackedColor from{Color{0.1f, 0.3f, 0.9f}}, to{Color{0.95f, 0.6f, 0.2f}};
        const auto sky = [&] {
            // Corners run from the bottom left round by the bottom right, top right and top left,
            // so the first order makes the lower two alike and the second the left two.
            const std::array<PackedColor, 4> colors =
                upwards ? std::array{from, from, to, to} : std::array{from, to, to, from};
            list.Add({{{{0, 0}, {}, colors[0]},
                       {{Side, 0}, {}, colors[1]},
                       {{Side, Side}, {}, colors[2]},
                       {{0, Side}, {}, colors[3]}}},
                     {});
        };
        sky();
        Draw();
        const Image skyAlone = frame;
        sky();
        list.Add(cover, {}, {}, Red, {});
        EXPECT_EQ(list.Quads().size(), 5u) << upwards;
        Draw();
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                if (!cover.Contains({x + 0.5f, Side - y - 0.5f}))
                    for (size_t channel = 0; channel < 3; ++channel) {
                        const size_t at = (static_cast<size_t>(y) * Side + x) * 4 + channel;
                        ASSERT_LE(std::abs(frame.pixels[at] - skyAlone.pixels[at]), 1)
                            << x << ", " << y << (upwards ? " upwards" : " across");
                    }
    }

    // Drawn before the picture, or not quite solid, it hides nothing.
    list.Add(cover, {}, {}, Red, {});
    // The picture is not marked opaque, so it drops nothing under it, and a cover with an alpha of
    // 0.99 is not solid: three quads go in and three stay.
    list.Add(Whole, WholeUv, {}, White, {.texture = &texture});
    list.Add(cover, {}, {}, Red.WithAlpha(0.99f), {});
    EXPECT_EQ(list.Quads().size(), 3u);
}

TEST_F(GlDeviceTest, AWholeFrameSetsEveryPixelThatItDoesNotClearWhateverTheScreenHeld) {
    // Only what no solid quad fills is cleared: the rest must be drawn over, whatever was there before.
    Texture picture(Painted(32, [](int x, int y) { return Color{x / 31.0f, y / 31.0f, 0.5f}; }));
    Texture veil(Filled(Green.WithAlpha(0.5f)));
    const auto solid = [&](const Rect& rect) {
        list.Add(rect, WholeUv, {}, White, {.texture = &picture, .opaque = true});
    };
    // Each entry leaves part of the screen to be cleared and puts edges at fractions of a pixel,
    // where what is cleared and what is drawn could fail to meet.
    const std::pair<const char*, std::function<void()>> frames[] = {
        // Its edges lie just short of a cell's, whose last pixels' centres they leave out.
        {"a picture with a strip bare beside it, under a veil",
         [&] {
             solid({{0, 0}, {95.4f, Side}});
             list.Add(Rect{{70, 10}, {95, 60}}, WholeUv, {}, White, {.texture = &veil});
         }},
        {"a picture cut round a solid quad drawn later",
         [&] {
             solid({{0.25f, 0}, {Side, 90.5f}});
             list.Add(Rect{{20, 20}, {60, 60}}, {}, {}, Red, {});
         }},
        {"pictures in a view that is not the screen's pixels",
         [&] {
             list.SetView(Rect{{-7.3f, 3.1f}, {93.9f, 77.7f}});
             solid({{-3.7f, 5.2f}, {45.1f, 70.9f}});
             solid({{45.1f, 5.2f}, {80.3f, 40.6f}});
         }},
        {"a picture within a clip",
         [&] {
             list.SetClip(Rect{{10.5f, 12}, {90, 95.5f}});
             solid(Whole);
             list.SetClip(std::nullopt);
         }},
    };
    for (const auto& [what, add] : frames) {
        std::vector<Image> drawn;
        // The screen is filled with one colour, then with another, and the same quads are drawn
        // over each. A pixel that is neither cleared nor painted keeps the old colour and so
        // differs between the two.
        for (const Color held : {White, Blue}) {
            glDisable(GL_SCISSOR_TEST);
            glClearColor(held.r, held.g, held.b, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            device.Forget();
            add();
            Draw();
            drawn.push_back(frame);
        }
        EXPECT_EQ(drawn[0].pixels, drawn[1].pixels) << what;
    }
}

TEST_F(GlDeviceTest, AVideosPictureHidesWhatLiesUnderItOnceItHasPixels) {
    Texture backdrop(Painted(32, [](int x, int y) { return Color{x / 31.0f, y / 31.0f, 0.5f}; }));
    list.Add(Whole, WholeUv, {}, White, {.texture = &backdrop});
    Draw();
    const Image alone = frame;

    Texture video(Filled(Green), Texture::Filter::Linear);
    const Rect screen{{30, 20}, {80, 70}};
    list.Add(Whole, WholeUv, {}, White, {.texture = &backdrop});
    // `opaque` alone is not enough to hide the backdrop: the list also heeds whether the texture
    // has had pixels, as the unseen one below shows.
    list.Add(screen, WholeUv, {}, White, {.texture = &video, .opaque = true});
    EXPECT_EQ(list.Quads().size(), 5u) << "the backdrop in four pieces round the picture, and the picture";
    Draw();
    ExpectOnlyWithin(screen, Green, alone);

    // Before its first picture it shows nothing, so it hides nothing either; an update with no pixels leaves
    // what the device has, so one that has had pixels goes on hiding.
    Texture unseen(Image{}, Texture::Filter::Linear);
    list.Add(Whole, WholeUv, {}, White, {.texture = &backdrop});
    list.Add(screen, WholeUv, {}, White, {.texture = &unseen, .opaque = true});
    EXPECT_EQ(list.Quads().size(), 2u);
    Draw();
    video.Update(Image{});
    list.Add(Whole, WholeUv, {}, White, {.texture = &backdrop});
    list.Add(screen, WholeUv, {}, White, {.texture = &video, .opaque = true});
    EXPECT_EQ(list.Quads().size(), 5u);
}

} // namespace
} // namespace wisp
