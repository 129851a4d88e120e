/*
 * Runs emitters through simulated time and checks how many particles live, where they are and when
 * playing ends.
 */
#include "engine/render/ParticleEmitter.h"

#include "support/SceneTest.h"

namespace Ovyn {
namespace {

using ParticleEmitterTest = SceneTest;

TEST_F(ParticleEmitterTest, ItEmitsAtItsRateUpToItsLimitAndLeavesParticlesBehind) {
    auto& smoke = Make<ParticleEmitter>();
    smoke.Rate = 20;
    smoke.Lifetime = 10;
    smoke.MaxParticles = 30;
    RunFor(1);
    EXPECT_NEAR(smoke.ParticleCount(), 20, 1);
    // An infinite rate fills the emitter in one frame, up to the limit of 30.
    smoke.Rate = kInfinity;
    RunFrames(1);
    EXPECT_EQ(smoke.ParticleCount(), 30);

    smoke.Node().SetPosition({50, 0, 0});
    RunFrames(1);
    // Particles stay where they were emitted; full at 30, the emitter adds none at its new place.
    EXPECT_LT(smoke.WorldBounds().Max.x, 5);
}

TEST_F(ParticleEmitterTest, ABurstPlaysUntilItsLastParticleHasGoneAndCanBePlayedAgain) {
    auto& sparks = Make<ParticleEmitter>();
    sparks.Loop = false;
    sparks.Duration = 0.3f;
    for (int burst = 0; burst < 2; ++burst) {
        sparks.Play();
        RunFor(0.6f);
        // Emission ended at 0.3 s, but living particles keep the burst playing.
        EXPECT_TRUE(sparks.IsPlaying());
        RunFor(1.1f);
        EXPECT_FALSE(sparks.IsPlaying());
    }
    sparks.Emitting = false;
    sparks.Play();
    RunFor(0.2f);
    EXPECT_EQ(sparks.ParticleCount(), 0);
}

}  // namespace
}  // namespace Ovyn
