/*
 * Checks that actions handed to MainThreadDispatcher from any thread run on the main thread, in
 * order, during a frame's update. Tests queue work from a second thread, run frames and compare
 * what the actions recorded. They also cover dispatchers that come and go while actions are
 * waiting.
 */
#include <atomic>
#include <thread>

#include "engine/scene/main_thread_dispatcher.h"
#include "support/engine_test.h"

using namespace testing;

namespace {

class MainThreadDispatcherTest : public EngineTest {
protected:
    /// Notes the action's name, and whether it ran on the main thread.
    std::function<void()> Noting(std::string name) {
        // The thread is compared when the action runs, not when Noting is called, so the note
        // tells where the dispatcher ran it.
        return
            [this, name] { notes.push_back(name + (std::this_thread::get_id() == _mainThread ? "" : " elsewhere")); };
    }

    std::vector<std::string> notes;

private:
    // Set as the fixture is constructed, on the same thread that runs the test body and its
    // frames.
    std::thread::id _mainThread = std::this_thread::get_id();
};

TEST_F(MainThreadDispatcherTest, ActionsFromAnotherThreadRunOnTheMainThreadInOrderAtTheNextUpdate) {
    Spawn(R"({"MainThreadDispatcher": {}})");
    std::thread([this] {
        MainThreadDispatcher::Dispatch(Noting("first"));
        // The exception must end up in the error log without keeping "second" from running.
        MainThreadDispatcher::Dispatch([] { throw std::runtime_error("a failing action"); });
        // This runs on the main thread in the middle of an update, so the action it dispatches has
        // to wait for the following one.
        MainThreadDispatcher::Dispatch([this] {
            Noting("second")();
            MainThreadDispatcher::Dispatch(Noting("queued while running"));
        });
    }).join();
    EXPECT_THAT(notes, IsEmpty());

    RunFrames();
    EXPECT_THAT(notes, ElementsAre("first", "second"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a failing action")));
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("first", "second", "queued while running"));
}

TEST_F(MainThreadDispatcherTest, ActionsDispatchedWhileFramesRunAllArriveInOrder) {
    Spawn(R"({"MainThreadDispatcher": {}})");
    constexpr int COUNT = 1000;
    // No lock guards this vector: the sender only queues actions, and the main thread alone
    // appends while running them.
    std::vector<int> order;
    std::atomic<bool> isSent = false;
    std::thread sender([&order, &isSent] {
        for (int action = 0; action < COUNT; ++action) {
            MainThreadDispatcher::Dispatch([&order, action] { order.push_back(action); });
        }
        isSent = true;
    });
    // However slowly the sender goes, frames run while it sends.
    while (!isSent) RunFrames();
    sender.join();
    // Actions queued after the loop's last frame are still waiting and need one more update.
    RunFrames();
    ASSERT_EQ(order.size(), COUNT);
    EXPECT_TRUE(std::ranges::is_sorted(order));
}

TEST_F(MainThreadDispatcherTest, TheLatestDispatcherTakesTheActionsAndHandsThemOnInOrderWhenItGoes) {
    // With no dispatcher present, an action from the main thread runs at once, inside the call.
    MainThreadDispatcher::Dispatch(Noting("without a dispatcher"));
    EXPECT_THAT(notes, ElementsAre("without a dispatcher"));

    std::vector<GameObject*> dispatchers;
    for (const char* name : {"a", "b", "c"}) {
        dispatchers.push_back(&Spawn(R"({"MainThreadDispatcher": {}})"));
        MainThreadDispatcher::Dispatch(Noting(name));
    }
    // The middle one goes first, so "b" and "c" reach the remaining dispatcher in two separate
    // handovers and must still follow "a".
    dispatchers[1]->Destroy();
    dispatchers[2]->Destroy();
    EXPECT_THAT(notes, SizeIs(1));
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("without a dispatcher", "a", "b", "c"));

    dispatchers[0]->Destroy();
    RunFrames();
    MainThreadDispatcher::Dispatch(Noting("again without"));
    EXPECT_THAT(notes, SizeIs(5));
}

// Unlike the main thread, another thread cannot run its action on the spot when no dispatcher
// exists, so the action is kept. One left over from the destroyed dispatcher stays ahead of one
// queued after it was gone.
TEST_F(MainThreadDispatcherTest, BetweenDispatchersWhatAnotherThreadQueuedWaitsForTheNext) {
    GameObject& old = Spawn(R"({"MainThreadDispatcher": {}})");
    std::thread([this] { MainThreadDispatcher::Dispatch(Noting("before the switch")); }).join();
    old.Destroy();
    RunFrames();
    std::thread([this] { MainThreadDispatcher::Dispatch(Noting("during the switch")); }).join();
    RunFrames();
    EXPECT_THAT(notes, IsEmpty());

    Spawn(R"({"MainThreadDispatcher": {}})");
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("before the switch", "during the switch"));
}

} // namespace
