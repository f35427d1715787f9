/*
 * Checks when hooks run and that nothing calls an owner after its end. Probes write their hooks to
 * one diary in the world, and tests compare its text over stretches of time. The largest test goes
 * through sources that would call without end and ends the owner from inside the first call, once
 * by destroying it and once by changing the scene.
 */
#include "engine/core/Probe.h"
#include "engine/input/Input.h"
#include "engine/network/Http.h"
#include "engine/time/Dispatcher.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace wisp {
namespace {

constexpr const char* OneProbe = R"({ "name": "P", "components": { "Probe": {} } })";

// Reading empties the diary, so the next comparison holds just what happened since; a bare call
// discards the entries so far.
std::string Diary(Stage& stage) {
    return stage.GetWorld().Shared<Probe::Diary>().Take();
}

TEST(Lifetime, HooksRunInOrderAndAnInactiveObjectWaitsForThem) {
    Stage stage;
    Object& parent = stage.Spawn(R"({ "name": "P", "components": { "Probe": {} }, "children": [
        { "name": "A", "components": { "Probe": {} } },
        { "name": "B", "active": false, "components": { "Probe": {} } },
        { "name": "Never", "active": false, "components": { "Probe": {} } } ] })");
    EXPECT_EQ(Diary(stage), "A.create A.on P.create P.on ");

    stage.Wait(0.1f);
    parent.Find("B")->SetActive(true);
    EXPECT_EQ(Diary(stage), "A.first P.first B.create B.on ");

    const Handle<Object> handle = &parent;
    // Destruction waits for the step: until then the handle holds, and B still gets its first
    // frame. A is asked for twice, through its parent and by itself, yet is reported once. Never
    // was not activated, so it has no entries at all.
    parent.Destroy();
    parent.Find("A")->Destroy();
    EXPECT_TRUE(handle);
    stage.Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(Diary(stage), "B.first A.off B.off P.off P.destroy A.destroy B.destroy ");
}

TEST(Lifetime, TheOldSceneEndsAndTheNewOneIsActiveBeforeTheLoadIsReported) {
    Stage stage;
    Object& lasting = stage.GetWorld().AppServices().Root().CreateChild("Lasting");
    stage.Load(R"({ "name": "Old", "components": { "Probe": {} } })");
    // Moved under a lasting object, it still belongs to the old scene and must end with it.
    stage.Spawn(R"({ "name": "Stray", "components": { "Probe": {} } })").SetParent(&lasting);
    Diary(stage);
    std::string atReport;
    // Takes the diary at the moment of the report, so hooks that ran later would be missing from
    // the text.
    stage.GetWorld().OnSceneLoaded.Subscribe(&lasting, [&] { atReport = Diary(stage); });

    stage.Load(R"({ "name": "New", "components": { "Probe": {} } })");

    EXPECT_EQ(atReport, "Old.off Stray.off Stray.destroy Old.destroy New.create New.on ");
    EXPECT_TRUE(lasting.Children().empty());
}

// Takes the call by value, since a coroutine keeps its parameters across waits and a reference
// could dangle.
Routine Repeat(std::function<void()> call) {
    while (true) {
        co_await NextFrame();
        call();
    }
}

Routine Nested(std::function<void()> call) {
    co_await Repeat(call);
}

// Asks again even after the call has ended the probe, and that second answer must not reach it.
// PostAgainAndAgain does the same with posted actions.
void RequestAgainAndAgain(Probe& probe, const std::function<void()>& call) {
    probe.Services().Resolve<Http>().Get({}, {&probe, [&probe, call] {
                                                  call();
                                                  RequestAgainAndAgain(probe, call);
                                              }});
}

void PostAgainAndAgain(Probe& probe, const std::function<void()>& call) {
    probe.Services().Resolve<Dispatcher>().Post(Callback<>(&probe, [&probe, call] {
        call();
        PostAgainAndAgain(probe, call);
    }));
}

TEST(Lifetime, AnOwnerThatEndsInsideItsOwnCallbackIsNeverCalledAgain) {
    using Call = std::function<void()>;
    // Each of these would go on calling in every frame.
    const std::pair<const char*, void (*)(Probe&, const Call&)> sources[] = {
        {"tween",
         [](Probe& p, const Call& call) {
             // Ending the owner stops the tween, and OnKill must stay silent then, or the count
             // would reach 2.
             p.MoveTo({9, 0, 0}, 5).OnUpdate(call).OnKill(call);
         }},
        {"sequence",
         [](Probe& p, const Call& call) {
             p.NewSequence().AppendCallback(call).Append(p.ScaleTo(2, 0.02f)).Loops(Tween::Forever);
         }},
        {"routine", [](Probe& p, const Call& call) { p.Start(Nested(call)); }},
        {"repeating call", [](Probe& p, const Call& call) { p.Every(0, 0, call); }},
        {"event", [](Probe& p, const Call& call) { p.GetWorld().OnFrameBegin.Subscribe(&p, call); }},
        {"http", RequestAgainAndAgain},
        {"posted action", PostAgainAndAgain},
    };
    for (const auto& [name, start] : sources)
        for (const bool bySceneChange : {false, true}) {
            SCOPED_TRACE(std::string(name) + (bySceneChange ? ", scene changed" : ", destroyed"));
            Stage stage;
            stage.Write("Scenes/Next.json", "{}");
            stage.Load("{}");
            const Handle<Probe> probe = &stage.Spawn(OneProbe).Require<Probe>();
            // Held in the probe's name, so the block has to lift when the probe ends.
            stage.Get<Input>().Block(*probe);
            int calls = 0;
            // The owner is written to after its end was requested, so it must stay in memory until
            // the callback returns.
            start(*probe, [&, owner = probe.Get()] {
                bySceneChange ? owner->GetWorld().LoadScene("Next") : owner->GetObject().Destroy();
                owner->number = ++calls;
            });

            stage.Wait(0.2f);

            EXPECT_EQ(calls, 1);
            EXPECT_FALSE(probe);
            EXPECT_TRUE(stage.Get<Input>().IsEnabled());
        }
}

TEST(Lifetime, DeactivationStopsRoutinesAndListeningButNotTweensOrDelayedCalls) {
    Stage stage;
    Probe& probe = stage.Spawn(OneProbe).Require<Probe>();
    // Gets the first-frame hook over with, so that its entry is not in the text compared below.
    stage.Step();
    Event<> event;
    probe.Listen(event, [&] { probe.Note("heard"); });
    // The text holds one off, on, off, so the routine ran once: being active again for a moment
    // does not revive it.
    probe.Start(Repeat([&] {
        probe.GetObject().SetActive(false);
        probe.GetObject().SetActive(true);
        probe.GetObject().SetActive(false);
    }));
    probe.After(0.1f, [&] { probe.Note("delayed"); });
    probe.ScaleTo(2, 0.2f).OnComplete([&] { probe.Note("tweened"); });
    Diary(stage);

    stage.Wait(1);
    event();

    EXPECT_EQ(Diary(stage), "P.off P.on P.off P.delayed P.tweened ");
}

} // namespace
} // namespace wisp
