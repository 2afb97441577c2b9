/*
 * Runs particle systems through simulated time and checks when they emit, stop and carry out their
 * stop action. Both tests depend on the timings in the spawned JSON, so a changed delay, lifetime
 * or rate means recalculating the expected values.
 */
#include "engine/render/particles/particle_system.h"
#include "support/engine_test.h"

namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, ItReportsItsStopOnceAfterItsChildrenAndPlaysAgainWhenReused) {
    GameObject& effect =
        Spawn(R"({"ParticleSystem": {"_stopAction": "Callback", "_emission": {"burst": 3, "lifetime": 0.1}},
        "children": [{"ParticleSystem": {"_emission": {"delay": 0.3, "burst": 1, "lifetime": 0.3}}}]})");
    const Ref<ParticleSystem> system = effect.GetComponent<ParticleSystem>();
    int stops = 0;
    system->Stopped.Add(this, [&] { ++stops; });

    for (int life = 0; life < 2; ++life) {
        RunFrames();
        EXPECT_EQ(system->ParticleCount(), 3);
        // The parent's own particles die after 0.1 s, but the child's lives from 0.3 to 0.6 s, so
        // at 0.5 s the stop must still be pending.
        RunSeconds(0.5f);
        EXPECT_EQ(stops, life);
        RunSeconds(1);
        EXPECT_EQ(stops, life + 1);
        effect.SetActive(false);
        effect.SetActive(true);
    }
}

TEST_F(ParticleSystemTest, ALoopEmitsAtItsRateAtAnyFrameRateUntilItIsStopped) {
    for (const float delta : {1.0f / 20, 1.0f / 144}) {
        GameObject& effect = Spawn(R"({"ParticleSystem": {"_stopAction": "Disable",
            "_emission": {"loop": true, "duration": 0.3, "rate": 30, "lifetime": 5}}})");
        const Ref<ParticleSystem> system = effect.GetComponent<ParticleSystem>();
        RunSeconds(2, delta);
        system->Stop();
        RunSeconds(1, delta);
        // Two seconds at 30 a second give 60, and a lifetime of 5 s outlasts the run. Had Stop not
        // ended emission, there would be about 90.
        EXPECT_NEAR(system->ParticleCount(), 60, 2);
        // Stopping alone must not disable the object while particles live; clearing them does.
        EXPECT_TRUE(effect.IsActiveSelf());

        system->Clear();
        RunFrames();
        EXPECT_FALSE(effect.IsActiveSelf());
    }
}

} // namespace
