/*
 * Checks how animations written as JSON states move, fade and switch the parts of a small puppet.
 * Puppet builds the object around a given animation, Run lets time pass, and Arm and AlphaOf read
 * the parts back. Expected values combine the rest pose with the track's value at that time, so
 * changing the puppet's numbers changes the results of several tests.
 */
#include "engine/animation/Animator.h"

#include "engine/base/ContentError.h"
#include "engine/graphics/Renderer.h"
#include "support/DrawnWorld.h"

namespace wisp {
namespace {

class AnimatorTest : public DrawnWorld {
protected:
    // The argument is spliced in as JSON: an object for an inline animation, or a name in its own
    // quotes, such as "Hero", for a file.
    Animator& Puppet(const std::string& animation) {
        return *Make(R"({"components": {"Animator": {"animation": )" + animation + R"(}}, "children": [
            {"name": "arm", "position": [1, 2], "rotation": 10, "scale": 2,
             "components": {"RectRenderer": {"alpha": 0.8}},
             "children": [{"name": "crack", "components": {"RectRenderer": {"alpha": 0}}}]},
            {"name": "smile", "components": {"RectRenderer": {"alpha": 0}}}]})")
                    .Get<Animator>();
    }

    static Transform& Arm(const Component& puppet) { return puppet.GetObject().Find("arm")->GetTransform(); }
    static float AlphaOf(const Component& puppet, const char* part) {
        return puppet.GetObject().Find(part)->Get<Renderer>()->Alpha();
    }
};

TEST_F(AnimatorTest, TracksAreRelativeToTheRestPose) {
    Animator& puppet =
        Puppet(R"({"states": {"wave": {"seconds": 2, "loop": true, "ease": "Linear", "tracks": {
        "arm.x": [0, 4, 0], "arm.y": [[0, 0], [1, 4, "InQuad"]], "arm.rotation": 30, "arm.scale": [1, 3],
        "arm.alpha": [1, 0, 1], "smile.alpha": 1, "smile.active": [[0, true], [0.6, false]]}}}})");
    // 2.5 seconds in a loop of 2 is 0.5 into the second pass. Bare lists spread over the whole
    // length, so arm.x is 2 and adds to 1; paired keys give seconds, so arm.y is 4 * 0.5 * 0.5 = 1
    // and adds to 2. Scale multiplies, 2 * 1.5 = 3, and so does the arm's alpha, 0.8 * 0.5 = 0.4.
    Run(2.5f);
    EXPECT_THAT(Arm(puppet).LocalPosition(), IsAt(3, 3));
    EXPECT_EQ(Arm(puppet).LocalRotation(), 40);
    EXPECT_THAT(Arm(puppet).LocalScale(), IsAt(3, 3));
    EXPECT_NEAR(AlphaOf(puppet, "arm"), 0.4, 0.01);
    // Both rest at alpha 0, but the crack is reached just through its parent's track and stays
    // hidden, while the smile has its own track and rises to 1.
    EXPECT_EQ(AlphaOf(puppet, "crack"), 0);
    EXPECT_EQ(AlphaOf(puppet, "smile"), 1);
    EXPECT_TRUE(puppet.GetObject().Find("smile")->IsActive());
    // Now 0.7 into the pass, beyond the key at 0.6.
    Run(0.2f);
    EXPECT_FALSE(puppet.GetObject().Find("smile")->IsActive());
}

TEST_F(AnimatorTest, ParametersLeadFromStateToState) {
    stage.Write("Hero.json", R"({
        "states": {"idle": {}, "walk": {"loop": true}, "work": {}, "happy": {"seconds": 0.5, "next": "idle"}},
        "transitions": [
            {"from": "idle", "to": "happy", "trigger": "happy"},
            {"from": ["idle", "work"], "to": "walk", "when": {"walk": true}},
            {"from": "walk", "to": "idle", "when": {"walk": false}},
            {"to": "work", "when": {"State": 3}}]})");
    Animator& hero = Puppet(R"("Hero")");
    const auto after = [&](float seconds) { return Run(seconds), hero.StateName(); };

    hero.SetBool("walk", true);
    hero.SetTrigger("unheardOf");
    EXPECT_EQ(after(0.1f), "walk");
    // Walk has no way out on this trigger, so it stays pending. Once walk turns false, the hero
    // passes through idle to happy within the same 0.1 seconds.
    hero.SetTrigger("happy");
    EXPECT_EQ(after(2), "walk");
    hero.SetBool("walk", false);
    EXPECT_EQ(after(0.1f), "happy");
    EXPECT_EQ(after(0.6f), "idle");
    hero.SetInteger("State", 2);
    EXPECT_EQ(after(0.1f), "idle");
    hero.SetInteger("State", 3);
    EXPECT_EQ(after(5), "work");

    hero.SetInteger("State", 0);
    hero.SetTrigger("happy");
    // Switching the object off and on returns it to idle and forgets the pending trigger, which
    // would otherwise lead to happy.
    hero.GetObject().SetActive(false);
    hero.GetObject().SetActive(true);
    EXPECT_EQ(after(0.1f), "idle");
}

TEST_F(AnimatorTest, CrossFadesAndAClonedPoseStillReturnsToRest) {
    Animator& puppet = Puppet(R"({
        "states": {"idle": {}, "up": {"fade": 1, "tracks": {"arm.y": 4, "smile.alpha": 1}}},
        "transitions": [{"to": "up", "when": {"up": true}}]})");
    puppet.SetBool("up", true);
    // Half of a fade of 1 second gives half of the offset: 2 + 4 * 0.5 = 4.
    Run(0.5f);
    EXPECT_THAT(Arm(puppet).LocalPosition(), IsAt(1, 4));

    // Cloned in mid-fade at y 4, the copy must still know 2 as its rest. It starts without the
    // parameter, so it settles in idle.
    Animator& copy = *puppet.GetObject().Clone(nullptr).Get<Animator>();
    Run(1);
    EXPECT_THAT(Arm(copy).LocalPosition(), IsAt(1, 2));
    EXPECT_EQ(AlphaOf(copy, "smile"), 0);
    EXPECT_THAT(Arm(puppet).LocalPosition(), IsAt(1, 6));
    EXPECT_EQ(AlphaOf(puppet, "smile"), 1);
}

TEST_F(AnimatorTest, MistakesAreNamedWithTheirFile) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("Nowhere")", "no animation \"Nowhere\""},
        {R"({"states": {}})", "at least one state"},
        {R"({"states": {"a": {"seconds": 0}}})", "more than 0 seconds"},
        {R"({"states": {"a": {"next": "b"}}})", "no state \"b\""},
        {R"({"states": {"a": {"tracks": {"arm.size": 1}}}})", "no property \"size\""},
        {R"({"states": {"a": {"tracks": {"leg.x": 1}}}})", "no part \"leg\""},
        {R"({"states": {"a": {"tracks": {"x": []}}}})", "order of time"},
        {R"({"states": {"a": {"tracks": {"x": [[1, 0], [0, 1]]}}}})", "order of time"},
        {R"({"states": {"a": {}}, "transitions": [{"to": "a"}]})", "\"when\" or \"trigger\""}};
    // The animation stands in the spawned tree, so errors name that file. An empty track is
    // reported in the same words as keys that run backwards.
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { Puppet(mistake.first); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(testing::HasSubstr("Spawned.json"),
                                                                        testing::HasSubstr(mistake.second))));
}

} // namespace
} // namespace wisp
