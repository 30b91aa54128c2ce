/*
 * Runs a firework effect through its life in game time and compares the live particle counts with
 * what the bursts, rates and lives in the content add up to. The constructor adds that content as
 * text, so it is there before a test instantiates the template. The first test opens offscreen
 * graphics; the second does not, and so expects no particles at all.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Graphics.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystemTest() {
        AddContent(R"(
            ParticleEffect Rocket: {burst: 2, life: 1, onDeath: [Sparks]}
            ParticleEffect Sparks: {burst: 5, life: 0.5, with: [Flash]}
            ParticleEffect Flash: {burst: 1, life: 0.25}
            ParticleEffect Smoke: {loop: true, rate: 50, life: 1}
            Template Firework:
              ParticleSystem: {effect: Rocket}
              children: {Smoke: {ParticleSystem: {effect: Smoke}}}
        )");
    }
};

TEST_F(ParticleSystemTest, SubEmittersBurstWhereParticlesDieAndTheGamesGeneratorIsLeftAlone) {
    Graphics::Open({.mode = GraphicsMode::Offscreen, .drawsEveryFrame = false});
    // Next is called on a copy, which shows the coming value without using it up. The last check
    // fails if something in between drew from the game's own generator.
    const std::uint32_t next = RandomGenerator(Random()).Next();
    auto& rocket = Template<ParticleSystem>("Firework").Instantiate();
    const auto& smoke = rocket.Object().FindDescendant("Smoke")->Get<ParticleSystem>();
    RunFor(0.5);
    EXPECT_EQ(rocket.ParticleCount(), 2u);
    RunFor(0.6);
    // Both rockets died at 1.0 and each left 5 sparks and 1 flash: 2 * (5 + 1) = 12.
    EXPECT_EQ(rocket.ParticleCount(), 12u);
    RunFor(0.65);
    EXPECT_EQ(rocket.ParticleCount(), 0u);
    EXPECT_NEAR(smoke.ParticleCount(), 50, 2);

    // Stop reaches the child as well: no new smoke comes, and after half of its one-second life 25
    // of the 50 are left.
    rocket.Stop();
    RunFor(0.5);
    EXPECT_NEAR(smoke.ParticleCount(), 25, 2);
    EXPECT_EQ(Random().Next(), next);
}

TEST_F(ParticleSystemTest, WithNoGraphicsThereAreNoParticlesButTheDurationsHold) {
    const auto& rocket = Template<ParticleSystem>("Firework").Instantiate();
    RunFrames(2);
    EXPECT_EQ(rocket.ParticleCount(), 0u);
    EXPECT_FLOAT_EQ(rocket.Effect().TotalDuration(0), 1.f);
    EXPECT_FLOAT_EQ(rocket.Effect().TotalDuration(1), 1.5f);
    // Lives add up along the chain, 1 + 0.5 + 0.25, and -1 follows it to its end.
    EXPECT_FLOAT_EQ(rocket.Effect().TotalDuration(-1), 1.75f);

    AddContent("ParticleEffect Endless: {onDeath: [Endless]}");
    EXPECT_THROW(Content::Load<ParticleEffect>("Endless"), ContentError);
}

}  // namespace
}  // namespace Engine
