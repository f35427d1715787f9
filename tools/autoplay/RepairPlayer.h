#pragma once

#include "autoplay/ScenePlayer.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"

#include <optional>

namespace wisp {

class AbstractAction;
class AbstractInstrument;
class BrokenDetail;
class Driver;
class GameplayController;

/// Plays the repair scene, and taps its way out through the popups that follow the win.
class RepairPlayer : public ScenePlayer {
public:
    /// An action of the running phase, and the tool for it, which a finger can take right now.
    struct Job {
        AbstractInstrument* tool;
        AbstractAction* action;
    };

    explicit RepairPlayer(Driver& driver) : _driver(driver) {}

    /// The win counts when its popup has opened.
    Turn TakeTurn() override;

    std::optional<Job> FindJob() const;
    /// Takes the tool and brings it onto its target, leaving the finger down.
    void Carry(const Job& job);

private:
    bool Do(const Job& job);
    bool ThrowAway(BrokenDetail& detail);
    bool ClosePopup();
    /// Where the finger has to be for the tool to be on the target.
    Vec2 Aim(const Job& job) const;

    Driver& _driver;
    /// The scene whose win it has told of.
    Handle<GameplayController> _celebrated;
};

} // namespace wisp
