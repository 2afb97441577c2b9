/*
 * Runs tweens through simulated frames and compares the numbers they move, and the order of their
 * callbacks, with values worked out by hand. Move animates a field of the fixture, Note appends a
 * letter to _notes, and Pass lets time go by. GoogleTest builds a new fixture for each test, so
 * both fields start at 0 and _notes starts empty.
 */
#include "engine/tween/tween.h"

#include "engine/core/curve.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Frames last 1/16 s, so that times add up exactly.
class TweenTest : public EngineTest {
protected:
    // Give multiples of 1/16 s: 0.25 is 4 frames and 1.5 is 24.
    void Pass(float seconds) { RunSeconds(seconds, 0.0625f); }

    // The lambdas refer to the variable passed in, not to the parameter, so it must outlive the
    // tween. Linear easing makes a position easy to work out: from 0 to 4 in 1 s, it is 2 after
    // 0.5 s.
    Tween Move(float& value, float to, float duration) {
        return Tween::To(
                   this, [&] { return value; }, [&](float next) { value = next; }, to, duration)
            .Ease(Ease::Linear);
    }

    Tween::Action Note(char letter) {
        return [this, letter] { _notes += letter; };
    }

    Routine MoveAndNote() {
        co_await Move(_x, 1, 1);
        _notes += 'r';
    }

    float _x = 0, _y = 0;
    std::string _notes;
};

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    for (const auto& [ease, name] : ENUMERATORS<Ease>) {
        // Sampled just inside the ends, so that special treatment of exactly 0 or 1 could not hide
        // a jump in the curve.
        EXPECT_NEAR(Evaluate(ease, 1e-5f), 0, 0.01) << name;
        EXPECT_NEAR(Evaluate(ease, 1 - 1e-5f), 1, 0.01) << name;
    }
    // 0.75 is 1 - (1 - 0.5)², the value of a quadratic curve that slows towards its end.
    EXPECT_FLOAT_EQ(Evaluate(Ease::Unset, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBounce, 0.5f), 0.765625f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCanBeAwaited) {
    Move(_y, 10, 1).Delay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    Routines::Start(MoveAndNote());
    Pass(0.25f);
    // Set during the delay, so the tween runs from 6: halfway, at 1 s, it is at 8, where a start
    // read at creation would give 5. The notes come at 0.5 s, 1 s and 1.5 s.
    _y = 6;
    Pass(0.75f);
    EXPECT_EQ(_y, 8);
    Pass(1);
    EXPECT_EQ(_y, 10);
    EXPECT_EQ(_notes, "src");
}

TEST_F(TweenTest, ACurveIsStretchedOverTheDuration) {
    // The curve reaches 0.5 at its own time 2, which is mapped to the end of the 1 s tween, so the
    // field stops at 10 * 0.5 = 5.
    Move(_x, 10, 1).Ease(Curve::Linear(0, 0, 2, 0.5f));
    Pass(1);
    EXPECT_EQ(_x, 5);
}

TEST_F(TweenTest, JoinStartsWithTheLastAppendedIntervalOrStep) {
    // _x moves from 0 to 1 s, the interval lasts from 1 to 2 s, and _y joins the interval and
    // moves from 1 to 3 s. What is appended next waits for the longer of the two, so _x returns
    // from 3 to 4 s.
    const Tween sequence = Tween::Sequence(this).Append(Move(_x, 4, 1)).AppendInterval(1).Join(Move(_y, 8, 2));
    sequence.Append(Tween::Sequence(this).Append(Move(_x, 0, 1))).AppendCallback(Note('e'));
    sequence.OnComplete(Note('c'));
    Pass(2);
    EXPECT_EQ(Vector2(_x, _y), Vector2(4, 4));
    Pass(1.5f);
    EXPECT_EQ(Vector2(_x, _y), Vector2(2, 8));
    Pass(0.5f);
    EXPECT_EQ(_notes, "ec");
    EXPECT_FALSE(sequence);
}

TEST_F(TweenTest, SequencesLoopFromTheStartOrBackAndForth) {
    Tween::Sequence(this).Append(Move(_x, 4, 1)).Append(Move(_x, 8, 1)).AppendCallback(Note('l')).Loops(Tween::FOREVER);
    Tween::Sequence(this).Append(Move(_y, 4, 1)).Append(Move(_y, 8, 1)).Loops(2, ELoop::BackAndForth);
    // At 2.5 s _x has restarted from 0 and is at 2, while _y is on its way back from 8 and is at
    // 6.
    Pass(2.5f);
    EXPECT_EQ(Vector2(_x, _y), Vector2(2, 6));
    Pass(2);
    EXPECT_EQ(Vector2(_x, _y), Vector2(2, 0));
    // Ends the endless loop without another 'l'; the two notes are from 2 s and 4 s.
    Tween::Complete(this);
    EXPECT_EQ(_notes, "ll");
    EXPECT_FALSE(Tween::IsActive(this));
}

TEST_F(TweenTest, OnlyRealTimeAndEmptyTweensEndWhileTimeStands) {
    Time::SetScale(0);
    Tween::DelayedCall(this, 0.5f, Note('r')).RealTime();
    Tween::DelayedCall(this, 0.4f, Note('p')).Clock(ETweenClock::Physics);
    Tween::DelayedCall(this, 0.5f, Note('f'));
    Tween::Sequence(this).OnComplete(Note('0'));
    // An empty sequence ends in the first frame and not when it is made, so OnComplete can still
    // be attached.
    EXPECT_EQ(_notes, "");
    Pass(1);
    EXPECT_EQ(_notes, "0r");
    Time::SetScale(1);
    Pass(1);
    EXPECT_EQ(_notes, "0rpf");
}

TEST_F(TweenTest, PausesAndKillsById) {
    Move(_x, 4, 1).Id(&_x).OnComplete(Note('x'));
    Move(_y, 4, 1);
    Tween::Pause(&_x);
    Pass(0.5f);
    Tween::Resume(&_x);
    Pass(0.25f);
    Tween::Kill(&_x);
    Pass(1);
    // _x moved only during the 0.25 s after Resume, and Kill leaves it there without calling
    // OnComplete.
    EXPECT_EQ(Vector2(_x, _y), Vector2(1, 4));
    EXPECT_EQ(_notes, "");
}

TEST_F(TweenTest, CompletingRunsCallbacksOnceAndKillsWhatTheyStart) {
    // The sequence completes itself from its own first callback: _x jumps to 4 and 'c' is noted
    // once. The hundred tweens begun in OnComplete are ended without moving _y.
    Tween::Sequence(this).AppendCallback([this] { Tween::Complete(this); }).Append(Move(_x, 4, 1)).OnComplete([this] {
        _notes += 'c';
        for (int more = 0; more < 100; ++more) Move(_y, 4, 1);
    });
    Pass(0.25f);
    EXPECT_EQ(_x, 4);
    Pass(1);
    EXPECT_EQ(_y, 0);
    EXPECT_EQ(_notes, "c");
}

TEST_F(TweenTest, DiesWithItsTargetAlsoInsideASequence) {
    auto target = std::make_unique<Object>();
    Move(_x, 4, 1).Target(target.get()).OnComplete(Note('x'));
    Tween::Sequence(this).Append(Move(_y, 4, 1).Target(target.get())).OnComplete(Note('s'));
    Pass(0.5f);
    // Both moves stop at 2. The sequence has the fixture as its target, so it outlives its step
    // and still notes 's'.
    target.reset();
    Pass(1);
    EXPECT_EQ(Vector2(_x, _y), Vector2(2, 2));
    EXPECT_EQ(_notes, "s");
}

TEST_F(TweenTest, AnExceptionEndsOnlyItsOwnTween) {
    Tween::Value(this, 0.0f, 4.0f, 1, [](float) { throw std::runtime_error("expected"); });
    Move(_y, 4, 1);
    Pass(1);
    EXPECT_EQ(_y, 4);
    // One error over 16 frames shows that the tween is not called again after it throws.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TweenTest, TurnsPastAFullCircleAndShakesBackToRest) {
    Transform& transform = Spawn(R"({"position": [5, 5, 5], "rotation": [0, 90, 0]})").GetTransform();
    Tween::LocalRotateBy(transform, {0, 0, 540}, 1.5f).Ease(Ease::Linear);
    Tween::ShakePosition(transform, {.strength = 7, .snapping = true}, 1);
    Pass(0.75f);
    // Half of 540 degrees is 270. Interpolating between the end rotations would lose the full turn
    // and give 90.
    EXPECT_LT(Math::Angle(transform.Rotation(), Math::Euler(0, 90, 270)), 0.01f);
    Pass(0.75f);
    EXPECT_EQ(transform.Position(), Vector3(5));

    Tween::ShakePosition(transform, {.strength = 7}, 1);
    Pass(0.125f);
    EXPECT_GT(Math::Distance(transform.Position(), Vector3(5)), 1);
    // Destroyed in the middle of the shake; the frames after it must run without using the
    // transform.
    transform.GetObject().Destroy();
    Pass(1);
}

} // namespace
} // namespace engine
