/*
 * Times the making of the audio device, engine and game up to the first drawn frame, adds the bare
 * window's own time and reports the sum. The budget is a multiple of that window time, so it
 * scales with the machine. MeasureFirstPicture follows while this game is still alive.
 */
#include "Bench.h"
#include "Measure.h"
#include "app/Game.h"
#include "drive/Driver.h"
#include "engine/graphics/RenderSystem.h"
#include "platform/desktop/audio/OpenAlDevice.h"

namespace wisp {

void MeasureStart(Bench& bench) {
    constexpr double MostBareWindows = 2;

    // Both are filled inside the timed work but live on after it. The speakers come first, so that
    // they are destroyed after the driver that uses them.
    std::optional<OpenAlLoopback> speakers;
    std::optional<Driver> driver;
    const double gameMs = Milliseconds(Timer::Occupied,
                                       [&] {
                                           EngineSetup setup = bench.Setup();
                                           setup.audio = &speakers.emplace();
                                           StartGame(driver.emplace(setup).GetEngine());
                                           driver->Step();
                                           bench.Draw(driver->Get<RenderSystem>().BuildFrame());
                                       }) -
                          driver->MillisecondsWaitedForDisk();

    const double windowMs = bench.GetFloors().firstFrameMs;
    bench.GetReport().Heading("A new player's start");
    // With a window time of 80 ms the budget is 160, which leaves the game itself 80.
    bench.GetReport().Add(
        {"to the first drawn frame", windowMs + gameMs, "ms", MostBareWindows * windowMs, windowMs});
    MeasureFirstPicture(bench);
}

} // namespace wisp
