/*
 * Plays a new game through many scenes while a FrameMeter times every step, then reports the worst
 * scene for each kind of figure. The meter puts itself in place of the driver's step, so the
 * player needs to know nothing of it. All reporting comes after the play, from the figures that
 * the meter has gathered by scene.
 */
#include "Bench.h"
#include "FrameMeter.h"
#include "Measure.h"
#include "app/Game.h"
#include "autoplay/GamePlayer.h"
#include "drive/Driver.h"
#include "platform/desktop/audio/OpenAlDevice.h"

#include <fmt/core.h>

#include <algorithm>

namespace wisp {
namespace {

/// Enough for a new player to see every street, with its adventure.
constexpr int Wins = 36;

constexpr double MostUpdateMs = 1;
constexpr double MostLayers = 2;
constexpr double MostDrawCalls = 30;
constexpr double MostLoadMs = 150;
constexpr double MostMiBOverBareWindow = 90;

using Figures = FrameMeter::Figures;

} // namespace

void MeasureScenes(Bench& bench) {
    // Declared before the driver, so that it is destroyed after the engine that holds its address.
    OpenAlLoopback speakers;
    EngineSetup setup = bench.Setup();
    setup.audio = &speakers;
    Driver driver(setup);
    StartGame(driver.GetEngine());
    // Made after StartGame, so any steps taken there are not metered.
    const FrameMeter meter(bench, driver);
    GamePlayer(driver).Play(Wins);

    Report& report = bench.GetReport();
    // The figure is a copy that starts at 0, and only a greater value replaces it. Of scenes with
    // 0.4, 0.7 and 0.7 the second is named; if all are 0, none is. The name is a view of the
    // meter's map key, which outlives the report.
    const auto addWorst = [&](Report::Figure figure, const std::function<double(const Figures&)>& valueOf) {
        for (const auto& [name, figures] : meter.Scenes())
            if (const double value = valueOf(figures); value > figure.value) {
                figure.value = value;
                figure.where = name;
            }
        report.Add(figure);
    };
    const Floors& floors = bench.GetFloors();
    report.Heading(
        fmt::format("The worst of the {} scenes on the way to {} wins", meter.Scenes().size(), Wins));
    addWorst({"update and batching, 99th percentile", 0, "ms", MostUpdateMs},
             [](const Figures& scene) { return Percentile(scene.updatesMs, 0.99); });
    addWorst({"a whole frame, all threads, median", 0, "layers", MostLayers},
             [](const Figures& scene) { return Percentile(scene.wholeFramesInLayers, 0.5); });
    // Such a scene's frames would count for nothing in the figure above.
    report.Add({"scenes shown with no frame measured",
                static_cast<double>(std::ranges::count_if(meter.Scenes(),
                                                          [](const auto& scene) {
                                                              // A scene without update times was seen only during
                                                              // loads, so it is not held against the budget of 0.
                                                              return !scene.second.updatesMs.empty() &&
                                                                     scene.second.wholeFramesInLayers.empty();
                                                          })),
                "", 0});
    addWorst({"draw calls", 0, "", MostDrawCalls}, &Figures::drawCalls);
    addWorst({"longest frame outside a load", 0, "ms", 1000.0 * Clock::Step}, &Figures::longestFrameMs);
    addWorst({"scene load", 0, "ms", MostLoadMs}, &Figures::loadMs);
    // The limit moves with the bare window's own memory: a floor of 60 MiB gives a budget of 150.
    addWorst({"resident memory", 0, "MiB", floors.memoryMiB + MostMiBOverBareWindow, floors.memoryMiB},
             &Figures::memoryMiB);
}

} // namespace wisp
