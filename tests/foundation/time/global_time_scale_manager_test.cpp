/*
 * Checks how pauses, immediate scale changes and smooth ones combine in the global time scale and
 * the step length.
 */
#include "foundation/time/global_time_scale_manager.h"

#include "support/engine_test.h"

class TimeScaleTest : public EngineTest {
protected:
    foundation::GlobalTimeScaleManager time;
    const float defaultStep = Time::StepLength();
};

TEST_F(TimeScaleTest, PausesAreCountedAndRestoreTheScaleFromBefore) {
    // An unpause without a pause must not be counted. At -1, the two pauses and one unpause below
    // would already let time run.
    time.RequestUnpause();
    time.ChangeTimeScale(0.2f);
    EXPECT_FLOAT_EQ(Time::StepLength(), defaultStep / 5);
    time.RequestPause();
    time.RequestPause();
    time.RequestUnpause();
    EXPECT_EQ(Time::Scale(), 0);
    // Restoring during a pause neither ends it nor replaces the remembered 0.2.
    time.RestoreTimeScale();
    time.RequestUnpause();
    EXPECT_EQ(Time::Scale(), 0.2f);
}

TEST_F(TimeScaleTest, ScalesOfZeroAndBelowLeaveAStepAndCanBeLeftSmoothly) {
    for (const float scale : {0.0f, -1.0f}) {
        time.ChangeTimeScale(scale);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_GT(Time::StepLength(), 0);
        time.RestoreTimeScale(0.2f);
        // The smooth change has to advance even though it starts from a scale of 0.
        RunSeconds(0.3f);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Time::StepLength(), defaultStep);
    }
}

TEST_F(TimeScaleTest, ASmoothChangeWaitsOutAPauseAndGivesWayToANewOne) {
    std::string ended;
    time.ChangeTimeScale(0.1f, 1, {this, [&] { ended += "first"; }});
    RunSeconds(0.5f);
    time.ChangeTimeScale(0.8f, 1, {this, [&] { ended += "second"; }});
    RunSeconds(0.5f);
    time.RequestPause();
    RunSeconds(2);
    EXPECT_EQ(Time::Scale(), 0);
    time.RequestUnpause();
    // The second change had 0.5 seconds behind it, and the 2 paused seconds do not count, so 0.6
    // more completes it. The replaced change never reports its end.
    RunSeconds(0.6f);
    EXPECT_EQ(Time::Scale(), 0.8f);
    EXPECT_EQ(ended, "second");
}
