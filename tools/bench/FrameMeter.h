#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace wisp {

class Bench;
class DrawList;
class Driver;
class Engine;

/// Times every frame that a driver steps, and keeps the figures by scene.
class FrameMeter {
public:
    struct Figures {
        std::vector<double> updatesMs;
        /// Update and drawing together, by all threads' processor time, of the frames that were measured,
        /// each in blended layers over the whole window drawn beside it.
        std::vector<double> wholeFramesInLayers;
        double drawCalls = 0;
        double longestFrameMs = 0;
        double loadMs = 0;
        double memoryMiB = 0;
    };

    /// The driver must not step once the meter has gone.
    FrameMeter(Bench& bench, Driver& driver);

    /// Each street and each repair counts as a scene of its own.
    const std::map<std::string, Figures>& Scenes() const { return _scenes; }

private:
    void Step(Engine& engine);
    std::string SceneName() const;

    Bench& _bench;
    Driver& _driver;
    std::map<std::string, Figures> _scenes;
    struct Schedule {
        /// The scene's frames outside a load, on all its visits, which set when it is drawn.
        long shown = 0;
        /// A frame was due to be measured but could not be, so the scene's next one is.
        bool owed = false;
    };
    std::map<std::string, Schedule> _schedules;
    /// The scene that the frame before showed, if it was drawn outside a load; else empty. Only a frame drawn
    /// after such a one of its own scene shows the changes of one frame, with no load among them.
    std::string _drawnBefore;
    /// The latest layers drawn, one after each measured frame.
    std::deque<double> _layersMs;
    std::chrono::steady_clock::time_point _lastCovered;
};

} // namespace wisp
