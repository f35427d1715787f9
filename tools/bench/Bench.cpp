#include "Bench.h"

#include "Measure.h"
#include "engine/graphics/Texture.h"
#include "platform/desktop/Desktop.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <cstdlib>

namespace wisp {

namespace {

constexpr int FramesDrawn = 21;
constexpr int LayersDrawn = 8;
constexpr uint8_t HalfClear = 128;
const Rect WholeView{{0, 0}, {1, 1}};

DrawList EmptyFrame() {
    DrawList list;
    list.Reset({});
    list.SetView(WholeView);
    return list;
}

std::filesystem::path MakeTempFolder() {
    std::string path = std::filesystem::temp_directory_path() / "wisp-bench-XXXXXX";
    if (!mkdtemp(path.data()))
        throw std::runtime_error("Cannot make the folder " + path);
    return path;
}

/// Frames of so many layers of the picture over the whole window, each shaded a little differently from the
/// one before, so that each has to draw all of them.
std::array<DrawList, 2> VeilFrames(Texture& veil, int layers) {
    std::array<DrawList, 2> frames;
    for (size_t shade = 0; shade < frames.size(); ++shade) {
        frames[shade] = EmptyFrame();
        for (int i = 0; i < layers; ++i)
            frames[shade].Add(WholeView, {{0, 0}, {1, 1}}, {}, Color().WithAlpha(1.0f - 0.1f * shade),
                              {&veil});
    }
    return frames;
}

} // namespace

/// A small picture stretched over the window, drawn beside the game's frames all through a run to see how
/// fast the machine is at the time. It holds next to no memory.
struct Bench::Veil {
    static constexpr int Side = 16;
    Texture texture{Image{Side, Side, std::vector<uint8_t>(size_t{Side} * Side * 4, HalfClear)}};
    std::array<DrawList, 2> frames = VeilFrames(texture, 1);
    size_t drawn = 0;
    /// The median of a few such frames as the floors were measured.
    double startMs = 0;
};

Bench::Bench(GlWindow::Mode mode) : _mode(mode) {
    _floors.firstFrameMs = Milliseconds(Timer::Occupied, [&] {
        _window.emplace("Wisp bench", Width, Height, mode);
        _device.emplace(_window->KeepsPixels());
        Draw(EmptyFrame());
        _window->Present();
    });
    _floors.memoryMiB = ResidentMebibytes();
    // As the game does while it starts.
    const double warmingMs = Milliseconds(Timer::Occupied, [&] { _device->WarmPrograms(); });
    const DrawList empty = EmptyFrame();
    _floors.emptyFrameMs = DrawingMilliseconds([&](int) -> const DrawList& { return empty; });
    _floors.blendedLayerMs = MeasureBlendedLayer();
    _veil = std::make_unique<Veil>();
    _veil->startMs = MedianMilliseconds(Timer::Process, FramesDrawn, [&] { DrawVeil(); });

    _report.Heading(fmt::format("Floors, at {}x{} on {}", Width, Height,
                                reinterpret_cast<const char*>(glGetString(GL_RENDERER))));
    _report.Add({"a bare window's first frame", _floors.firstFrameMs, "ms"});
    _report.Add({"a bare window's memory", _floors.memoryMiB, "MiB"});
    _report.Add({"an empty frame", _floors.emptyFrameMs, "ms"});
    _report.Add({"one blended full-screen layer", _floors.blendedLayerMs, "ms"});
    _report.Add({"building the sprite programs ahead", warmingMs, "ms"});
    _dataFolder = MakeTempFolder();
}

Bench::~Bench() {
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

std::filesystem::path Bench::NewFolder() {
    return _dataFolder / std::to_string(++_folderCount);
}

EngineSetup Bench::Setup() {
    return {.options = {.dataFolder = NewFolder(), .width = Width, .height = Height},
            .resourceFolders = ResourceFolders(),
            .seed = 1};
}

double Bench::DrawingMilliseconds(const std::function<const DrawList&(int)>& frame) {
    int drawn = 0;
    Draw(frame(drawn++));
    return MedianMilliseconds(Timer::Process, FramesDrawn, [&] { Draw(frame(drawn++)); });
}

void Bench::SetWindowShown(bool shown) {
    if (_mode != GlWindow::Mode::Shown)
        return;
    _window->SetShown(shown);
}

void Bench::Draw(const DrawList& list) {
    _device->Draw(list, Width, Height);
    glFinish();
}

double Bench::MeasureBlendedLayer() {
    Texture veil(Image{Width, Height, std::vector<uint8_t>(size_t{Width} * Height * 4, HalfClear)});
    const std::array<DrawList, 2> frames = VeilFrames(veil, LayersDrawn);
    return (DrawingMilliseconds([&](int frame) -> const DrawList& { return frames[frame % frames.size()]; }) -
            _floors.emptyFrameMs) /
           LayersDrawn;
}

void Bench::DrawVeil() {
    Draw(_veil->frames[_veil->drawn++ % _veil->frames.size()]);
}

double Bench::LayerMilliseconds() {
    return _floors.blendedLayerMs * Milliseconds(Timer::Process, [&] { DrawVeil(); }) / _veil->startMs;
}

} // namespace wisp
