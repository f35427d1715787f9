#pragma once

#include <chrono>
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
        std::vector<double> drawingsMs;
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
    long _frame = 0;
    std::chrono::steady_clock::time_point _lastCovered;
};

} // namespace wisp
