/*
 * Checks when coroutines resume, what ends them and where their exceptions go. Routines are
 * started freely or on a host component, and the tests then step frames and read a counter, a
 * trace string or the handle. A routine may end through its own finish, a stop, the death of the
 * object whose member it is, or the deactivation of its host's object.
 */
#include "engine/core/time_out.h"
#include "support/engine_test.h"

namespace {

struct RoutineHost : Component {
    ENGINE_COMPONENT(RoutineHost, (Component), ())
};
ENGINE_REGISTER(RoutineHost)

struct Counter : Object {
    Routine CountFrames(int* count) {
        // The count goes up in the loop's step, after the wait, so it holds the number of times
        // the routine was resumed, not started.
        for (;; ++*count) co_await NextFrame();
    }
    Routine Nest(int* count) { co_await CountFrames(count); }
};

struct Phases : Component {
    void OnPhysicsStep() override { trace += fmt::format("step:{} ", Time::Delta()); }
    void OnUpdate() override { trace += "update "; }
    void OnLateUpdate() override { trace += "late "; }

    // Both parameters are taken by value because the coroutine goes on after the call has
    // returned, when references to temporaries would dangle.
    template <class Awaited>
    Routine Note(Awaited awaited, std::string note) {
        co_await awaited;
        trace += note;
    }

    std::string trace;

    ENGINE_COMPONENT(Phases, (Component), ())
};
ENGINE_REGISTER(Phases)

Routine Nothing() { co_return; }

Task<bool> Fails() {
    // Waiting first makes the exception come out of a later resume, not out of the call that
    // starts the routine.
    co_await Seconds(0);
    throw std::runtime_error("inner");
}

using RoutineTest = EngineTest;

TEST_F(RoutineTest, OneThatEndsInItsFirstStepGivesAnEmptyHandle) { EXPECT_FALSE(Routines::Start(Nothing())); }

TEST_F(RoutineTest, EndWithTheirOwnerOrTheirHostsObjectButNotWhenTheHostIsDisabled) {
    auto& host = GameObject::Create("Host").AddComponent<RoutineHost>();
    auto shortLived = std::make_unique<Counter>();
    Counter longLived;
    int first = 0, second = 0;
    const RoutineHandle owned = host.StartRoutine(shortLived->Nest(&first));
    const RoutineHandle hosted = host.StartRoutine(longLived.Nest(&second));
    // Disabling the component alone must not end its routines. That is why the hosted one goes on
    // counting through all four frames.
    host.SetEnabled(false);
    RunFrames(2);
    shortLived.reset();
    RunFrames(2);
    EXPECT_FALSE(owned);
    EXPECT_TRUE(hosted);

    host.GetObject().SetActive(false);
    EXPECT_FALSE(hosted);
    EXPECT_FALSE(host.StartRoutine(longLived.Nest(&second)));
    RunFrames(2);
    // The first counter lived for two frames and the second for four. The two frames after
    // deactivation add nothing to either.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 4);
}

TEST_F(RoutineTest, OneStoppedFromInsideRunsToItsNextWait) {
    RoutineHandle handle;
    std::string trace;
    const auto body = [](RoutineHandle* self, std::string* trace) -> Routine {
        co_await NextFrame();
        // The routine is running at this moment, so the stop can only take effect at the next
        // wait: "a" is still written and "b" never is.
        self->Stop();
        *trace += "a";
        co_await NextFrame();
        *trace += "b";
    };
    handle = Routines::Start(body(&handle, &trace));
    RunFrames(3);
    EXPECT_EQ(trace, "a");
}

TEST_F(RoutineTest, ScaledWaitsStandStillInAPauseWhileTimeOutsRunOn) {
    std::string trace;
    // The string is passed as a parameter and not captured, since captures live in the lambda
    // object and not in the coroutine's own frame.
    const auto scaled = [](std::string* trace) -> Routine {
        co_await Seconds(0.5f);
        *trace += "scaled ";
    };
    const auto timed = [](std::string* trace) -> Routine {
        if (!co_await WaitUntil([] { return false; }, 0.8f)) *trace += "timed-out ";
    };
    Time::SetScale(0);
    Routines::Start(scaled(&trace));
    Routines::Start(timed(&trace));
    // At scale 0 a second of real time outlasts the 0.8 s time-out, while the scaled half second
    // hasn't begun to pass. One routine is therefore left waiting.
    RunSeconds(1);
    EXPECT_THAT(Routines::DescribeWaiting(), testing::SizeIs(1));
    Time::SetScale(1);
    RunSeconds(0.6f);
    EXPECT_EQ(trace, "timed-out scaled ");
}

TEST_F(RoutineTest, AnExceptionReachesTheCallerAndThenTheLog) {
    const auto body = []() -> Routine { co_await Fails(); };
    const RoutineHandle handle = Routines::Start(body());
    RunFrames(2);
    EXPECT_FALSE(handle);
    // The throw leaves Fails at the co_await in body, which doesn't catch it, so it ends the outer
    // routine as well and is logged.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("inner"));
}

TEST_F(RoutineTest, EachWaitEndsAtItsPlaceInTheFrame) {
    auto& host = GameObject::Create("Host").AddComponent<Phases>();
    RunFrames(1, 0);
    // Drops what the first frame wrote, so that the trace covers exactly one frame.
    host.trace.clear();
    host.StartRoutine(host.Note(EndOfFrame(), "end "));
    host.StartRoutine(host.Note(Seconds(-1), "waited "));
    host.StartRoutine(host.Note(NextPhysicsStep(), "stepped "));
    Time::SetStepLength(0.025f);
    // A frame of 0.05 s holds two steps of 0.025 s. The step waiter resumes between them, the
    // expired wait after the updates but before the late ones, and the last one after drawing.
    application->Frame(0.05f, [&] { host.trace += "draw "; });
    EXPECT_EQ(host.trace, "step:0.025 stepped step:0.025 update waited late draw end ");
}

TEST_F(RoutineTest, ANestedOneMayDeactivateItsHostAndAllOfTheHostsEnd) {
    auto& host = GameObject::Create("Host").AddComponent<RoutineHost>();
    static constexpr auto INNER = [](GameObject* object) -> Routine {
        co_await NextFrame();
        object->SetActive(false);
        // Turning the object on again at once must not rescue its routines: both have to be gone
        // although the host is active afterwards.
        object->SetActive(true);
    };
    const auto outer = [](GameObject* object, std::shared_ptr<int> count) -> Routine {
        co_await INNER(object);
        ++*count;
    };
    Counter counter;
    const auto count = std::make_shared<int>();
    host.StartRoutine(outer(&host.GetObject(), count));
    host.StartRoutine(counter.CountFrames(count.get()));
    RunFrames(2);
    EXPECT_EQ(*count, 0);
    // The outer routine held a copy of the pointer. A count of 1 shows that its frame was
    // destroyed and not just abandoned.
    EXPECT_EQ(count.use_count(), 1);
}

TEST_F(RoutineTest, ATaskThatMissesItsTimeOutGivesNothingAndRunsOnUnheard) {
    static constexpr auto ANSWER = [](float seconds) -> Task<int> {
        co_await RealSeconds(seconds);
        co_return 7;
    };
    const auto ask = [](std::string* trace) -> Routine {
        // The first answer comes in time and gives 7. The second needs 1 s against a limit of 0.5
        // s, so value_or turns the missing value into 0.
        for (const float seconds : {0.1f, 1.0f})
            *trace += std::to_string((co_await WithTimeOut(ANSWER(seconds), 0.5f)).value_or(0));
    };
    std::string trace;
    Routines::Start(ask(&trace));
    RunSeconds(2);
    EXPECT_EQ(trace, "70");
    // The late task ends at about 1.1 s, well within the 2 s, so nothing may be left waiting.
    EXPECT_THAT(Routines::DescribeWaiting(), testing::IsEmpty());
}

} // namespace
