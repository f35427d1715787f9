#pragma once

#include "Report.h"
#include "engine/Engine.h"
#include "platform/desktop/graphics/GlDevice.h"
#include "platform/desktop/graphics/GlWindow.h"

namespace wisp {

/// What this machine charges before the game has done anything. Budgets are stated against these.
struct Floors {
    double firstFrameMs = 0;
    double memoryMiB = 0;
    double emptyFrameMs = 0;
    double blendedLayerMs = 0;
};

/// What every measurement works with: one window, and the floors that were measured in it.
class Bench {
public:
    static constexpr int Width = 1280;
    static constexpr int Height = 720;

    /// Must come before the process does anything else, for the floors to be those of a bare window.
    explicit Bench(GlWindow::Mode mode);
    ~Bench();

    /// An unused path, which is removed with the bench.
    std::filesystem::path NewFolder();
    /// For an engine of the window's size, on a new data folder.
    EngineSetup Setup();

    const Floors& GetFloors() const { return _floors; }
    Report& GetReport() { return _report; }
    /// Returns when the last pixel is in place.
    void Draw(const DrawList& list);
    /// The processor time that drawing a frame takes, all threads together, from the frame before it. The
    /// device draws only what changed since then: `frame(n)` gives the n-th frame to draw.
    double DrawingMilliseconds(const std::function<const DrawList&(int)>& frame);
    /// A shown window is taken off the screen while another program's is watched, which might lie over it.
    void SetWindowShown(bool shown);
    /// The processor time, all threads together, that one blended layer over the whole window would take now:
    /// the floor, as much faster or slower as a frame of a layer is now than it was then. The machine's speed
    /// drifts over a long run (a layer took from 10 to 14 ms within one), so a frame is held to layers as
    /// they cost beside it.
    double LayerMilliseconds();

private:
    struct Veil;

    double MeasureBlendedLayer();
    void DrawVeil();

    GlWindow::Mode _mode;
    std::filesystem::path _dataFolder;
    int _folderCount = 0;
    std::optional<GlWindow> _window;
    std::optional<GlDevice> _device;
    Floors _floors;
    Report _report;
    std::unique_ptr<Veil> _veil;
};

// The measurements, each in a file of its own; main lists them.

void MeasureStart(Bench& bench);
/// Needs a display: it starts the real game, and watches its window as a player would, beside a bare window
/// that this program shows when started with BareWindowArgument alone, as ShowBareWindow.
void MeasureFirstPicture(Bench& bench);
constexpr std::string_view BareWindowArgument = "--bare-window";
[[noreturn]] int ShowBareWindow();
void MeasureScenes(Bench& bench);
void MeasureLongPlay(Bench& bench);
void MeasureInstallation(Bench& bench);
void MeasureTweenedSprites(Bench& bench);

} // namespace wisp
