/*
 * Checks that starting an async function again replaces the run in progress.
 */
#include "foundation/routines/async_func.h"

#include "foundation/routines/routines_runner.h"
#include "support/engine_test.h"

using namespace foundation;

namespace {

Routine Sleep(float seconds) {
    if (seconds > 0) co_await Seconds(seconds);
}

} // namespace

using AsyncFuncTest = EngineTest;

TEST_F(AsyncFuncTest, OnlyTheLatestStartFinishesAndAHandlerMayStartAgain) {
    AsyncFunc<float> function(GameObject::Create("Host").AddComponent<SceneRoutinesRunner>(), Sleep);
    int finished = 0;
    function.Finished.Add(this, [&] {
        if (++finished == 1) function.Start(1);
    });
    function.Start(0.5f);
    function.Start(0);
    // The instant run replaces the 0.5 second one, and its handler starts a run of 1 second. That
    // run is still going at 0.7 and over at 1.2.
    RunSeconds(0.7f);
    EXPECT_TRUE(function.IsProcessing());
    RunSeconds(0.5f);
    EXPECT_FALSE(function.IsProcessing());
    EXPECT_EQ(finished, 2);
}
