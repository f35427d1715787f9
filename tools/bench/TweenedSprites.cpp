/*
 * Fills a camera's view with endlessly moving sprites that share one texture, and measures what it
 * costs to update, sort and batch them. It steps an engine directly, with no driver and no game.
 * The processor time of stepping and batching is taken first, without drawing; the draw calls are
 * then read from one more list, and drawing is timed last, on frames that go on from there.
 */
#include "Bench.h"
#include "Measure.h"
#include "engine/core/Core.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"

namespace wisp {

namespace {

constexpr int SpriteCount = 2000;
constexpr int AtlasSide = 512;
constexpr int CellsAcross = 8;
constexpr int FramesStepped = 601;
constexpr double MostDrawCalls = 5;
constexpr double MostMilliseconds = 1;

Sprite RandomCell(const std::shared_ptr<Texture>& atlas, Random& random) {
    const Vec2 cell{random.Range(0, CellsAcross), random.Range(0, CellsAcross)};
    // Cell (3, 5) of 8 across gives texture coordinates from (0.375, 0.625) to (0.5, 0.75). The
    // rectangle is 512 / 8 = 64 pixels wide, turned into world units and centred on the object.
    return {.texture = atlas,
            .uv = {cell / float{CellsAcross}, (cell + 1.0f) / float{CellsAcross}},
            .rect = Rect::Around({0, 0}, Vec2(float{AtlasSide} / CellsAcross / PixelsPerUnit))};
}

Vec3 RandomPlace(const Rect& view, Random& random) {
    return {view.min + view.Size() * Vec2{random.Value(), random.Value()}, random.Value()};
}

} // namespace

void MeasureTweenedSprites(Bench& bench) {
    Engine engine(bench.Setup());
    World& world = engine.GetWorld();
    auto& renderSystem = engine.Services().Resolve<RenderSystem>();

    Object& root = world.AppServices().Root();
    const Rect view = root.CreateChild("Camera").Add<Camera>().View();
    // Four bytes a pixel. The sprites share this one texture, since a change of texture would
    // split their batches.
    const auto atlas = std::make_shared<Texture>(
        Image{AtlasSide, AtlasSide, std::vector<uint8_t>(size_t{AtlasSide} * AtlasSide * 4, 128)});
    Random& random = world.Rng();
    for (int i = 0; i < SpriteCount; ++i) {
        auto& sprite = root.CreateChild("Sprite").Add<SpriteRenderer>(RandomCell(atlas, random));
        sprite.GetTransform().SetPosition(RandomPlace(view, random));
        // The depths change too, so the order has to be found afresh in every frame.
        sprite.MoveTo(RandomPlace(view, random), random.Range(1.0f, 3.0f))
            .Loops(Tween::Forever, LoopType::Yoyo);
    }

    // The sprites keep moving from run to run, so each run is a new frame. Of 601 sorted times the
    // median is the one at index 300, with 300 on either side.
    const double frameMs = MedianMilliseconds(Timer::Thread, FramesStepped, [&] {
        engine.Step();
        renderSystem.BuildFrame();
    });
    const DrawList& list = renderSystem.BuildFrame();

    Report& report = bench.GetReport();
    // Counts the quads in the list rather than SpriteCount, so the heading tells what was really
    // batched.
    report.Heading(fmt::format("{} tweened sprites of one atlas", list.Quads().size()));
    report.Add({"draw calls", static_cast<double>(list.Batches().size()), "", MostDrawCalls});
    report.Add({"update and batching, a frame", frameMs, "ms", MostMilliseconds});
    // The return type is spelled out because a lambda would otherwise return the list by value,
    // copying it for each frame.
    const double drawingMs = bench.DrawingMilliseconds([&](int) -> const DrawList& {
        engine.Step();
        return renderSystem.BuildFrame();
    });
    // The empty budget makes this figure informative only: it is printed beside its floor and
    // cannot fail the run.
    report.Add({"drawing, a frame", drawingMs, "ms", {}, bench.GetFloors().emptyFrameMs});
}

} // namespace wisp
