/*
 * Runs the repair scene inside a test, with its sound and voice managers replaced by a recorder. A
 * test gives the damage as JSON; Open writes it into the resource of Loc1Tibbo, starts the game
 * and opens the event from the street. The helpers then find controller, parts and tools by name
 * and assert on them. They look things up afresh at each call, since a start or a reload puts new
 * objects in place of the old ones.
 */
#pragma once

#include "autoplay/GamePlayer.h"
#include "autoplay/RepairPlayer.h"
#include "city/progress/ILocationService.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/UIItem.h"
#include "framework/neighbours/ISoundManager.h"
#include "framework/neighbours/IVoiceManager.h"
#include "repair/panel/GameplayPanel.h"
#include "repair/scene/GameplayBlocker.h"
#include "repair/scene/GameplayController.h"
#include "repair/scene/GameplayEvent.h"
#include "repair/tools/AbstractInstrument.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wisp {

/// Notes what the game would have the child hear.
struct Transcript : ISoundManager, IVoiceManager {
    // The tag splits what is heard: a sound tagged "instrument" becomes the current toolSound, and
    // any other key joins the voices in heard. So a test can compare heard as an exact list
    // without the tools' noises in it. The callback is dropped, so nothing that waits for the end
    // of a sound is called back here.
    void PlaySfx(std::string_view key, std::string_view tag, Callback<>, bool, bool) override {
        if (tag == "instrument")
            toolSound = key;
        else
            heard.emplace_back(key);
    }
    // Only the tool's sound has a state to end; heard is a history and keeps its entries.
    void StopSound(SoundKeyType, std::string_view tag, float) override {
        if (tag == "instrument")
            toolSound.clear();
    }
    void ChangeSoundVolume(SoundKeyType, std::string_view, float, float) override {}
    void PlayVoice(std::string_view key, std::string_view, Callback<>, int) override {
        heard.emplace_back(key);
    }
    void StopCurrentVoiceAndQueue(bool) override {}

    std::vector<std::string> heard;
    std::string toolSound;
};

/// The real game, in a repair of the duck whose breakings the test writes.
class RepairGame : public testing::Test, public Owner {
protected:
    RepairGame() {
        game.rebind = [this](Container& container) {
            container.BindInstance(sound).As<ISoundManager, IVoiceManager>();
        };
    }

    // `broken` is pasted in as JSON, a pair such as [2,2], and `breakings` as the inside of an
    // array, its items already joined by commas.
    void Write(const std::string& breakings, const std::string& broken) {
        game.WriteResource("Gameplay/Events/Avenue/Loc1Tibbo.json",
                           R"({ "template": "Gameplay/Event", "components": { "EventPlan": {
            "subject": "Subjects/Loc1Tibbo", "backdrop": "Backdrops/AvenueYard", "broken": )" +
                               broken + R"(, "breakings": [)" + breakings + "] } } }");
    }
    /// Each of these variants is a breaking of its own, and all are broken. Waits for the tools.
    void Open(const std::vector<std::string>& variants) {
        std::string breakings;
        for (const std::string& variant : variants)
            breakings += (breakings.empty() ? "" : ",") + (R"({ "variants": [)" + variant + "] }");
        // Two variants give [2,2]: both ends equal the number of breakings, so none is left out by
        // chance.
        const std::string count = std::to_string(variants.size());
        Write(breakings, "[" + count + "," + count + "]");
        Open(EventId::Loc1Tibbo);
    }
    void Open(EventId event) {
        game.Start();
        // The event must be on offer before the player can open it, and the location service can
        // be asked only once the game has started.
        OfferInStreet(event);
        GamePlayer(*game).Open(event);
        game->Wait(1.5f);
    }
    void OfferInStreet(EventId event) {
        Locations().GetLocationData(LocationId::Avenue)->currentState.activeEvents = {
            {event, EventState::active}, {EventId::Loc1Odo, EventState::active}};
    }

    ILocationService& Locations() { return game->Get<ILocationService>(); }
    GameplayController& Controller() { return game->Get<GameplayController>(); }
    // Counts the actions open now, not the steps still to come: BentWheel has two steps but adds
    // one at the start.
    size_t StepsLeft() { return Controller().Event().CurrentActions().size(); }
    Object& Part(std::string_view name) { return *Controller().Event().GetObject().Find(name); }
    Color ColorOf(std::string_view part) { return Part(part).Require<SpriteRenderer>().ShownColor(); }
    AbstractInstrument& Tool(std::string_view name) {
        return game->Get<GameplayPanel>().GetObject().Find(name)->Require<AbstractInstrument>();
    }
    bool CanTouch(std::string_view name) { return game->FindTouchable(name).has_value(); }
    // value() throws when nothing touchable has this name, which ends the test instead of pressing
    // an invented point.
    Vec2 PointOf(std::string_view name) { return game->FindTouchable(name).value().point; }

    /// Leaves the finger down, with the tool on the step of this name.
    void Carry(std::string_view tool, std::string_view step) {
        RepairPlayer(*game).Carry({&Tool(tool), &Part(step).Require<AbstractAction>()});
    }
    void ExpectAtRest(std::string_view tool) {
        EXPECT_TRUE(CanTouch(tool)) << tool;
        EXPECT_EQ(Tool(tool).GetTransform().LocalPosition(), Vec3(0, 0, 0)) << tool;
        EXPECT_FALSE(game->Get<GameplayBlocker>().IsBlocking());
        EXPECT_EQ(sound.toolSound, "");
    }

    /// Far from every target.
    static constexpr Vec2 Nowhere{60, 740};
    static constexpr const char* LooseWing = R"({ "show": ["wingScrewLoose"], "steps": [
        { "bind": "wingScrewLoose", "tool": "Screwdriver", "turn": ["wing"], "angle": 24, "move": ["wing"],
          "by": [0, 50], "hide": ["wingScrewLoose"] } ] })";
    static constexpr const char* MuddyHead =
        R"({ "show": ["headMud"], "steps": [ { "clean": ["headMud"], "tool": "Sponge" } ] })";
    static constexpr const char* BentWheel =
        R"({ "hide": ["wheelFront", "frontNut"], "show": ["wheelFrontBent"],
        "steps": [ { "extract": "wheelFrontBent", "tool": "Wrench" }, { "place": "wheelFront" } ] })";

    // Declared before game and so destroyed after it, because the game's container is bound to
    // this object.
    Transcript sound;
    TestGame game;
};

} // namespace wisp
