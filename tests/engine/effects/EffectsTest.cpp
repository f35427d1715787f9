/*
 * Plays particle systems and trails in a drawn world and checks how many particles live, whether a
 * system still counts as playing, and where the drawn quads stand. Objects are made from JSON, run
 * for a number of seconds, then read through the component or the frame's quads.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "support/DrawnWorld.h"

namespace wisp {
namespace {

class EffectsTest : public DrawnWorld {
protected:
    // The fields are spliced in as the inside of a JSON object, so they come without braces.
    ParticleSystem& Particles(const std::string& fields) {
        return *Make(R"({"components": {"ParticleSystem": {)" + fields + "}}}").Get<ParticleSystem>();
    }

    Vec2 MiddleOfQuad(size_t index) {
        const Quad quad = Frame().Quads()[index];
        // Corners 0 and 2 are opposite, so their mean is the middle however the quad is turned.
        return (quad[0].position + quad[2].position) / 2.0f;
    }
};

TEST_F(EffectsTest, AStreamFollowsItsRateAndDrainsWhenStopped) {
    ParticleSystem& flame = Particles(R"("rate": 20, "life": 1)");
    Run(1);
    EXPECT_FALSE(flame.IsPlaying());
    flame.Play();
    Run(3);
    // A steady stream holds rate times life: 20 a second living 1 s.
    EXPECT_NEAR(flame.ParticleCount(), 20, 1);

    flame.SetEmissionRate(0);
    Run(2);
    EXPECT_EQ(flame.ParticleCount(), 0u);
    flame.SetEmissionRate(5);
    Run(2);
    EXPECT_NEAR(flame.ParticleCount(), 5, 1);

    flame.Stop();
    // Stopping ends the emission, but the system counts as playing until its last particle dies,
    // at most 1 s later.
    EXPECT_TRUE(flame.IsPlaying());
    Run(1.1f);
    EXPECT_FALSE(flame.IsPlaying());
}

TEST_F(EffectsTest, ABurstPlaysWithItsChildrenEndsByItselfAndCanBeRepeated) {
    auto& poof = *Make(R"({"components": {"ParticleSystem": {"burst": 7}}, "children": [
        {"components": {"ParticleSystem": {"burst": 3, "life": 2}}}]})")
                      .Get<ParticleSystem>();
    for (int round = 0; round < 2; ++round) {
        poof.Play();
        Run(0.5f);
        EXPECT_EQ(Frame().Quads().size(), 10u);
        Run(1);
        // At 1.5 s the child's particles, with a life of 2 s, keep the parent playing; by 2.5 s
        // they are gone.
        EXPECT_TRUE(poof.IsPlaying());
        Run(1);
        EXPECT_FALSE(poof.IsPlaying());
    }
}

TEST_F(EffectsTest, OnlyLocalParticlesMoveWithTheirEmitter) {
    const std::string jet =
        R"("autoplay": true, "burst": 1, "life": 5, "speed": 2, "direction": 0, "spread": 0)";
    ParticleSystem* both[] = {&Particles(jet), &Particles(jet + R"(, "local": true)")};
    // Both bursts must be out before the emitters turn, or both would fly upwards.
    world.Step();
    for (ParticleSystem* system : both)
        system->GetTransform().SetLocalRotation(90);
    Run(1);
    EXPECT_THAT(MiddleOfQuad(0), IsAt(2, 0));
    EXPECT_THAT(MiddleOfQuad(1), IsAt(0, 2));
}

TEST_F(EffectsTest, APrewarmedStreamStartsFullAndLeavesTheGamesRandomNumbersAlone) {
    ParticleSystem& rain = Particles(R"("autoplay": true, "prewarm": true, "rate": 10, "life": 3)");
    // A copy, taken before the step that prewarms: if the rain drew from the world's generator,
    // the next numbers would differ.
    Random untouched = world.Rng();
    world.Step();
    EXPECT_NEAR(rain.ParticleCount(), 30, 1);
    EXPECT_EQ(world.Rng().Next(), untouched.Next());
}

TEST_F(EffectsTest, ATrailSpansItsLastSecondsAndThenGoes) {
    auto& trail = *Make(R"({"components": {"TrailRenderer": {"seconds": 0.5}}})").Get<TrailRenderer>();
    trail.MoveTo({6, 0, 0}, 1).Ease(Ease::Linear);
    Run(1);
    // At 6 units a second the last 0.5 s reaches back to x = 3, give or take a frame's 0.1.
    EXPECT_NEAR(trail.Bounds().min.x, 3, 0.11);
    EXPECT_THAT(Frame().Quads()[0][0].position, IsAt(6, 0.2));
    Run(0.6f);
    EXPECT_THAT(Frame().Quads(), testing::IsEmpty());
}

} // namespace
} // namespace wisp
