/*
 * Runs an Animator on small graphs written out as JSON and checks poses, events, root motion,
 * layers and the faults reported for bad graphs. The fixture defines the main graph, spawns a
 * figure that uses it and collects the names of raised events. Tests set parameters, then either
 * call Advance for exact time steps or run whole frames. Most read the result from the local
 * position of Arm or Leg, since the clips put different x values there. Further graphs extend the
 * main one or stand alone.
 */
#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "engine/ui/canvas/canvas_group.h"
#include "support/engine_test.h"

namespace {

// The x of a key tells which clip is playing: for Leg, Idle gives 0, Walk 1, Limp 7 and Strike 4,
// and for Arm, Strike gives 4 and Bite 9. The second layer is masked to Arm, so the Leg curve of
// Strike must not show there.
constexpr const char* GRAPH = R"({
  "clips": [
    {"name": "Idle", "loop": true, "curves": [{"node": "Arm", "keys": [[0, 0,0,0]]}, {"node": "Leg", "keys": [[0, 0,0,0]]}]},
    {"name": "Walk", "loop": true,
     "curves": [{"node": "Root", "keys": [[0, 0,1,0], [1, 0,1,2]]}, {"node": "Leg", "keys": [[0, 1,0,0]]}],
     "events": [{"time": 0, "name": "Left"}, {"time": 0.5, "name": "Right"}, {"time": 1, "name": "End"}]},
    {"name": "Limp", "curves": [{"node": "Leg", "keys": [[0, 7,0,0]]}]},
    {"name": "Strike", "curves": [{"node": "Arm", "keys": [[0, 4,0,0], [2, 4,0,0]]}, {"node": "Leg", "keys": [[0, 4,0,0]]}],
     "events": [{"time": 1.9, "name": "Hit"}]},
    {"name": "Bite", "curves": [{"node": "Arm", "keys": [[0, 9,0,0], [3, 9,0,0]]}]}],
  "parameters": [{"name": "IsWalking", "type": "Bool"}, {"name": "Speed", "value": 1}, {"name": "Kind"},
                 {"name": "Attack", "type": "Trigger"}],
  "layers": [
    {"states": [{"name": "Idle", "transitions": [{"to": "Walk", "when": ["IsWalking", "Speed > 0.1"]}]},
                {"name": "Walk", "speedParameter": "Speed",
                 "transitions": [{"to": "Idle", "when": ["!IsWalking"], "duration": 1}]}]},
    {"mask": ["Arm"], "anyState": [{"to": "Attack", "when": ["Attack"]}],
     "states": [{"name": "None", "empty": true},
                {"name": "Attack", "clips": ["Strike", "Bite"], "clipParameter": "Kind",
                 "transitions": [{"to": "None", "exitTime": 0.9, "duration": 0.2}]}]}]})";

// The figure is turned by 90 degrees and scaled by 2, so that motion left in local space would
// give visibly wrong numbers.
class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // The graph has to be defined before the spawn below, which loads it by name.
        Content::Define("animators/test.json", GRAPH);
        animator = Spawn(R"({"Animator": {"_controller": "animators/test"}, "rotation": [0, 90, 0], "scale": 2,
            "children": [{"name": "Root", "children": [{"name": "Arm"}, {"name": "Leg"}]}]})")
                       .GetComponent<Animator>();
        animator->EventRaised.Add(this, [this](const AnimationEvent& event) { events.push_back(event.name); });
    }

    Vector3 Local(std::string_view node) const { return animator->GetTransform().Find(node)->LocalPosition(); }
    // Splits the time into equal steps and drives the animator directly, so no engine frame runs
    // and the result depends only on the number of steps.
    void Advance(float seconds, int frames) {
        for (int frame = 0; frame < frames; ++frame) animator->Advance(seconds / static_cast<float>(frames));
    }

    Ref<Animator> animator;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, EventsAndRootMotionAreTheSameAtAnyFrameRate) {
    Vector3 travel{0};
    animator->Moved.Add(this, [&](Vector3 delta) { travel += delta; });
    // Without this, Walk would leave for Idle in the middle of the measurement.
    animator->SetBool("IsWalking", true);
    animator->SetFloat("Speed", 2);
    for (const int frames : {1, 3, 9, 64, 1000}) {
        events.clear();
        travel = Math::Zero;
        animator->Play("Walk");
        Advance(1.125f, frames);
        // 1.125 seconds at speed 2 are 2.25 rounds of the clip. That is two full sets of three
        // events and the Left that opens the third round, even when a single step covers it all.
        EXPECT_THAT(events, testing::ElementsAre("Left", "Right", "End", "Left", "Right", "End", "Left")) << frames;
        // Each round moves the root by 2 along z, so 2.25 rounds give 4.5, the scale makes it 9,
        // and the turn of 90 degrees points it along x.
        EXPECT_NEAR(Math::Distance(travel, {9, 0, 0}), 0, 0.01f) << frames;
        // The travel has been taken out of the pose and reported through Moved, and the height of
        // 1 remains in place.
        EXPECT_EQ(Local("Root"), Math::Up);
    }
}

// Strike lasts 2 seconds and leaves at 0.9 of that, so the fade starts at 1.8 and Hit, at 1.9,
// falls inside it. With two steps of 2.5 seconds, all of this happens within one.
TEST_F(AnimatorTest, AnEventDuringAFadeOutStillFiresOnce) {
    for (const int frames : {2, 7, 300}) {
        events.clear();
        animator->SetTrigger("Attack");
        Advance(5, frames);
        EXPECT_THAT(events, testing::ElementsAre("Hit")) << frames;
        EXPECT_TRUE(animator->IsInState("None", 1));
    }
}

TEST_F(AnimatorTest, LayersCoverTheirMasksByWeightAndStatesCrossFade) {
    animator->SetBool("IsWalking", true);
    animator->SetTrigger("Attack");
    // A name the graph does not have is passed over without harm.
    animator->SetTrigger("Unknown");
    RunFrames();
    EXPECT_EQ(Local("Arm").x, 4);
    // Walk's value, although Strike keys the leg at 4: the mask lets only the arm through.
    EXPECT_EQ(Local("Leg").x, 1);
    // The transition has used the trigger up, so the attack does not start again by itself.
    EXPECT_FALSE(animator->GetBool("Attack"));

    animator->SetLayerWeight(1, 0.5f);
    animator->SetBool("IsWalking", false);
    Advance(0.25f, 5);
    // Half the layer's weight puts the arm midway between 0 below and 4 above.
    EXPECT_NEAR(Local("Arm").x, 2, 1e-4f);
    // A quarter of the one-second fade from Walk at 1 to Idle at 0 has passed.
    EXPECT_NEAR(Local("Leg").x, 0.75f, 1e-4f);

    // Kind picks the clip by index when the state is entered, and 1 is Bite, which lasts 3
    // seconds.
    animator->SetFloat("Kind", 1);
    animator->Play("Attack");
    EXPECT_EQ(animator->StateLength(1), 3);
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivatingResets) {
    animator->SetBool("IsWalking", true);
    RunFrames();
    animator->SetEnabled(false);
    animator->GetTransform().Find("Leg")->SetLocalPosition({5, 0, 0});
    RunFrames();
    // A disabled animator writes no pose, so a position set by hand stays, and the state is kept
    // for later.
    EXPECT_EQ(Local("Leg").x, 5);
    EXPECT_TRUE(animator->IsInState("Walk"));

    // Unlike disabling, switching the object off throws away parameters and state, so the next
    // pose is Idle's again.
    animator->GetObject().SetActive(false);
    animator->GetObject().SetActive(true);
    animator->SetEnabled(true);
    RunFrames();
    EXPECT_FALSE(animator->GetBool("IsWalking"));
    EXPECT_EQ(Local("Leg").x, 0);
}

TEST_F(AnimatorTest, OneThatAHandlerSwitchesOffAndOnAdvancesOnceAFrame) {
    int poses = 0;
    animator->Posed.Add(this, [&] {
        // The limit lets an animator that posed again within the same frame end in a wrong count
        // and not in an endless loop.
        if (++poses > 5) return;
        animator->SetEnabled(false);
        animator->SetEnabled(true);
    });
    RunFrames(2);
    EXPECT_EQ(poses, 2);
}

TEST_F(AnimatorTest, OverrideSetsSwapClips) {
    Content::Define("animators/limp.json", R"({"extends": "animators/test", "overrides": {"Idle": "Limp"}})");
    AnimatorController& plain = *animator->Controller();
    AnimatorController& made = plain.WithOverrides({{"Idle", "Strike"}});
    // The same set of overrides gives the same controller and not a second copy.
    EXPECT_EQ(&made, &plain.WithOverrides({{"Idle", "Strike"}}));
    const std::pair<AnimatorController*, float> cases[] = {
        {&Assets::Load<AnimatorController>("animators/limp"), 7}, {&made, 4}, {nullptr, 0}};
    for (const auto& [controller, leg] : cases) {
        animator->SetController(controller);
        RunFrames();
        EXPECT_EQ(Local("Leg").x, leg);
    }
}

TEST_F(AnimatorTest, InterfaceFadesInRealTimeWhileTheGameStandsStill) {
    Content::Define("animators/hint.json", R"({"layers": [{"states": [{"name": "Fade"}]}],
        "clips": [{"name": "Fade", "curves": [{"property": "Alpha", "keys": [[0, 0], [1, 1]]}]}]})");
    GameObject& hint = Spawn(R"({"RectTransform": {}, "CanvasGroup": {},
                                 "Animator": {"_controller": "animators/hint", "_useUnscaledTime": true}})");
    // With game time stopped, only the unscaled clock can bring the alpha to half of its
    // one-second rise.
    Time::SetScale(0);
    RunSeconds(0.5f);
    EXPECT_NEAR(hint.GetComponent<CanvasGroup>()->Alpha(), 0.5f, 0.01f);
}

TEST_F(AnimatorTest, FaultsInAGraphNameTheFileAndTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("overrides": {"Walk": "Fly"})", "Fly"},
        {R"("parameters": [])", "IsWalking"},
        {R"("layers": [{"states": [{"name": "Idle", "transitions": [{"to": "Gone", "exitTime": 1}]}]}])", "Gone"},
        {R"("clips": [{"name": "Idle", "curves": [{"node": "Arm", "keys": [[0, 1]]}]}])", "Arm"}};
    // Each case takes over the good graph and spoils one field: an override with no such clip, a
    // condition without its parameter, a transition to no state, and a position key with too few
    // numbers.
    for (const auto& [fields, fault] : cases) {
        const std::string name = fmt::format("animators/bad_{}.json", fault);
        Content::Define(name, fmt::format(R"({{"extends": "animators/test", {}}})", fields));
        EXPECT_THAT([&] { Assets::Load<AnimatorController>(name); },
                    testing::ThrowsMessage<ContentError>(testing::ContainsRegex(name + ".*" + fault)));
    }
}

TEST_F(AnimatorTest, TheGazeTurnsTheHeadUpToItsClampWithoutAddingUp) {
    Content::Define("animators/head.json", R"({"layers": [{"states": [{"name": "Still"}]}],
        "clips": [{"name": "Still", "curves": [{"node": "Head", "property": "Rotation", "keys": [[0, 0,0,0]]}]}]})");
    GameObject& figure = Spawn(R"({"Animator": {"_controller": "animators/head"},
                                   "children": [{"name": "Chest", "children": [{"name": "Head"}]}]})");
    LookAt& gaze = figure.GetComponent<Animator>()->Gaze();
    // The target lies 135 degrees round from straight ahead, and the gaze stops at 90. With a body
    // weight of 0.5 the chest takes 45 of that and the head ends at the full 90.
    gaze.position = {1, 0, -1};
    gaze.weight = 1;
    gaze.bodyWeight = 0.5f;
    RunFrames(3);
    EXPECT_NEAR(figure.GetTransform().Find("Chest")->EulerAngles().y, 45, 0.1f);
    EXPECT_NEAR(figure.GetTransform().Find("Head")->EulerAngles().y, 90, 0.1f);
}

TEST_F(AnimatorTest, ConstraintsFollowThisFramesPoseByWeight) {
    GameObject& follower = Spawn(R"({"PositionConstraint": {}, "RotationConstraint": {}})");
    Transform& leg = *animator->GetTransform().Find("Leg");
    // Weights 3 and 1 put the follower three quarters of the way from the origin to the leg. The
    // leg is at 0, 2, -2 in the world after the turn and the scale, which gives 0, 1.5, -1.5.
    follower.GetComponent<PositionConstraint>()->AddSource(leg, 3);
    follower.GetComponent<PositionConstraint>()->AddSource(Spawn("{}").GetTransform(), 1);
    follower.GetComponent<RotationConstraint>()->AddSource(leg);
    animator->SetBool("IsWalking", true);
    // One frame only, so a constraint that used the pose of the frame before would miss Walk's
    // position.
    RunFrames();
    EXPECT_NEAR(Math::Distance(follower.GetTransform().Position(), {0, 1.5f, -1.5f}), 0, 1e-4f);
    EXPECT_NEAR(follower.GetTransform().EulerAngles().y, 90, 0.01f);
}

} // namespace
