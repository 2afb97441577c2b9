/*
 * Runs scene objects through frames and compares the callbacks they receive with an expected
 * string. Tracer appends each callback it overrides to one shared trace, prefixed with its tag,
 * and then runs the reaction a test registered for that very note, so that a test can change the
 * scene from inside a callback. Since all tracers write to the same trace, tests take it, and
 * thereby empty it, between steps. Objects come from JSON handed to Spawn or from the pool of a
 * template.
 */
#include "engine/scene/pools.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace {

std::string& Trace() { return Global<std::string>(); }
// Leaves the trace empty, so the next expectation sees only the notes made since this call.
std::string TakeTrace() { return std::exchange(Trace(), {}); }

struct Tracer;
using Reactions = std::map<std::string, std::function<void(Tracer&)>>;

/// Runs once, inside the callback that next makes this note.
void When(const std::string& note, std::function<void(Tracer&)> reaction) { Global<Reactions>()[note] = reaction; }

struct Tracer : Component, IPoolable {
    void Note(const char* what) {
        Trace() += fmt::format("{}{} ", tag, what);
        // The note is in the trace before the reaction runs. Extracting takes the reaction out of
        // the map first, so it runs once even if it provokes the same note again, and it may
        // register another under that name.
        if (const auto reaction = Global<Reactions>().extract(tag + what)) reaction.mapped()(*this);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void OnSpawn() override { Note("spawn"); }
    void OnDespawn() override { Note("despawn"); }

    std::string tag;
    Ref<Tracer> partner;

    ENGINE_COMPONENT(Tracer, (Component), (tag, partner))
};
ENGINE_REGISTER(Tracer)

struct SelfPooling : Component {
    void OnUpdate() override {
        // Returning the object to its pool disables it, so OnDisable asks for the same return
        // again while this one is still under way.
        Pools::Despawn(GetObject());
        throw std::runtime_error("after pooling");
    }
    void OnDisable() override { Pools::Despawn(GetObject()); }

    ENGINE_COMPONENT(SelfPooling, (Component), ())
};
ENGINE_REGISTER(SelfPooling)

struct DeactivationCounter : Component {
    void OnDeactivated() override { ++count; }
    int count = 0;

    ENGINE_COMPONENT(DeactivationCounter, (Component), ())
};
ENGINE_REGISTER(DeactivationCounter)

constexpr const char* FAMILY = R"({"Tracer": {"tag": "a:", "partner": "B"},
                                   "children": [{"name": "B", "Tracer": {"tag": "b:"}}]})";

using ObjectTest = EngineTest;

TEST_F(ObjectTest, CallbacksComeInFrameOrderAndFreeingWaitsForTheEndOfTheFrame) {
    const Ref<GameObject> object = Spawn(R"({"Tracer": {}})");
    // Each frame of 0.02 seconds has room for one physics step, and the start note comes in the
    // first frame only.
    RunFrames(2, 0.02f);
    EXPECT_EQ(TakeTrace(), "create enable start update late step update late ");
    object->Destroy();
    // The reference still holds here, because the object is freed only when the frame has run.
    EXPECT_TRUE(object);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "disable destroy ");
    EXPECT_FALSE(object);
}

TEST_F(ObjectTest, AnInactiveChildIsCreatedAtItsFirstActivationAndFollowsItsParent) {
    GameObject& root = Spawn(R"({"children": [{"name": "Child", "active": false, "Tracer": {}}]})");
    GameObject& child = root.GetTransform().Find("Child")->GetObject();
    // The child has its component already, though OnCreate has not run; a plain search passes over
    // inactive objects.
    EXPECT_FALSE(root.GetComponentInChildren<IPoolable>());
    EXPECT_TRUE(root.GetComponentInChildren<IPoolable>(EInactive::Include));
    root.SetActive(false);
    // Active by its own flag but still under an inactive root, so nothing is called until it
    // leaves that root.
    child.SetActive(true);
    EXPECT_EQ(TakeTrace(), "");
    child.GetTransform().SetParent(nullptr);
    EXPECT_EQ(TakeTrace(), "create enable ");
}

TEST_F(ObjectTest, ACopyRefersToItsOwnPartsAndKeepsOutsideReferences) {
    GameObject& root = Spawn(R"({"name": "Pair", "Tracer": {"partner": "Inner"},
                                 "children": [{"name": "Inner", "Tracer": {"partner": ".."}}]})");
    const Ref<Tracer> outer = root.GetComponent<Tracer>();
    EXPECT_EQ(root.Name(), "Pair(Clone)");
    EXPECT_EQ(outer->partner->partner, outer);
    // Only the inner object is copied now. Its partner lies outside what is copied, so the copy
    // keeps pointing at the original outer one.
    EXPECT_EQ(Instantiate(*outer->partner).partner, outer);
}

TEST_F(ObjectTest, ReparentingUnderAScaledParentKeepsTheWorldPose) {
    Transform& parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})").GetTransform();
    Transform& child = Spawn(R"({"position": [5, 0, 0]})").GetTransform();
    child.SetParent(&parent);
    // The world pose stays at (5, 0, 0) with scale 1 although the parent is moved, turned by 90
    // degrees and scaled by 2, so the local pose has to make up for all three.
    EXPECT_LT(Math::Distance(child.Position(), {5, 0, 0}), 1e-4f);
    EXPECT_LT(Math::Distance(child.WorldScale(), Math::One), 1e-4f);
    EXPECT_LT(Math::Distance(child.Forward(), Math::Forward), 1e-4f);
    parent.SetPosition({1, 3, 3});
    // The parent rose from y 2 to 3, and the child follows in world space from 0 to 1.
    EXPECT_NEAR(child.Position().y, 1, 1e-4f);
}

TEST_F(ObjectTest, APoolReusesInstancesAndRecyclesTheOldest) {
    GameObject& original = DefineTemplate("spark", R"({"Tracer": {}})");
    Pool& pool = Pools::For(original);
    pool.Configure({.capacity = 2, .recyclesOldest = true});
    const Ref<GameObject> first = pool.Spawn();
    EXPECT_EQ(TakeTrace(), "create enable spawn ");
    pool.Spawn();
    TakeTrace();
    // Both places are taken, so the third spawn takes back the oldest instance. The trace below
    // has no create note, since the instance is reused.
    EXPECT_EQ(pool.Spawn({{1, 2, 3}, Math::Identity}), first);
    EXPECT_EQ(TakeTrace(), "despawn disable enable spawn ");
    EXPECT_EQ(first->GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(pool.SpawnedCount(), 2);
}

TEST_F(ObjectTest, ACallbackMayPoolItsObjectAndThrowWithoutHarmingTheFrame) {
    GameObject& original = DefineTemplate("brief", R"({"SelfPooling": {}})");
    Pools::Spawn(original);
    Spawn(R"({"Tracer": {}})");
    RunFrames(2);
    EXPECT_EQ(Pools::For(original).DespawnedCount(), 1);
    // The error comes once in two frames, because the pooled object is no longer updated; the
    // tracer beside it still gets its full frame.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("after pooling"));
    EXPECT_THAT(Trace(), testing::HasSubstr("start update late"));
}

TEST_F(ObjectTest, AStallIsOneShortFrameAndScaleZeroStopsPhysics) {
    Spawn(R"({"Tracer": {}})");
    // One frame that took 30 real seconds: the game clock moves by less than half a second while
    // the real clock counts all of it.
    RunFrames(1, 30);
    EXPECT_LT(Time::Now(), 0.5f);
    EXPECT_EQ(Time::RealNow(), 30);
    Time::SetScale(0);
    TakeTrace();
    RunFrames(1, 0.1f);
    // With time scaled to zero the step note is gone, but updates go on.
    EXPECT_EQ(TakeTrace(), "update late ");
}

TEST_F(ObjectTest, ATreeIsCreatedBeforeItIsEnabledAndEndsChildrenFirstWhileAllOfItExists) {
    Spawn(FAMILY).Destroy();
    // The child has had its OnDestroy by then, yet the parent's reference to it must still hold.
    When("a:destroy", [](Tracer& parent) { EXPECT_TRUE(parent.partner); });
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a:create b:create a:enable b:enable a:disable b:disable b:destroy a:destroy ");
}

TEST_F(ObjectTest, CallbacksMayDeactivateOrDestroyWhatIsYetToBeCalled) {
    // Deactivating in the first OnCreate stops the rest: the parent is not enabled and the child
    // is not even created.
    When("a:create", [](Tracer& self) { self.GetObject().SetActive(false); });
    GameObject& root = Spawn(FAMILY);
    EXPECT_EQ(TakeTrace(), "a:create ");

    root.SetActive(true);
    When("a:update", [](Tracer& self) { self.partner->DestroyComponent(); });
    RunFrames();
    // The parent was created before, so only the child is created now. Its component is disabled
    // at once when destroyed, misses its update and late update, and gets OnDestroy after the
    // parent's late update.
    EXPECT_EQ(TakeTrace(), "b:create a:enable b:enable a:start b:start a:update b:disable a:late b:destroy ");
    EXPECT_EQ(root.GetComponentsInChildren<Tracer>().size(), 1u);
}

TEST_F(ObjectTest, ADisabledComponentIsCreatedAtOnceAndStartsOnlyOnceWhenItIsEnabled) {
    Tracer& tracer = *Spawn(R"({"Tracer": {"_enabled": false}})").GetComponent<Tracer>();
    // A frame of zero seconds has no physics step, which keeps the step note out of the expected
    // trace.
    RunFrames(1, 0);
    // Enabled, disabled and enabled again before the next frame, so a single start follows in that
    // frame; the later toggling brings no second one.
    for (const bool isEnabled : {true, false, true}) tracer.SetEnabled(isEnabled);
    RunFrames(1, 0);
    for (const bool isEnabled : {false, true}) tracer.SetEnabled(isEnabled);
    RunFrames(1, 0);
    EXPECT_EQ(TakeTrace(), "create enable disable enable start update late disable enable update late ");
}

TEST_F(ObjectTest, OnlyARealChangeCountsAsADeactivation) {
    GameObject& root = Spawn(R"({"children": [{"DeactivationCounter": {"_enabled": false}}]})");
    const Ref<DeactivationCounter> counter = root.GetComponentInChildren<DeactivationCounter>();
    counter->GetObject().SetActive(false);
    root.SetActive(false);
    root.SetActive(true);
    counter->GetObject().Destroy();
    // The first SetActive(false) is the one that counts. After it the object is inactive by
    // itself, so neither toggling the root nor destroying the object changes its state. The
    // component is disabled all along and is told nevertheless.
    EXPECT_EQ(counter->count, 1);
}

TEST_F(ObjectTest, WhatAnOnDestroyMovesOutOfOrIntoItsTreeStillEnds) {
    GameObject& root = Spawn(FAMILY);
    const Ref<Tracer> child = root.GetComponent<Tracer>()->partner;
    const Ref<GameObject> stranger = Spawn(R"({"Tracer": {"tag": "c:"}})");
    When("a:destroy", [&](Tracer& parent) {
        // The child has already had its OnDestroy and is freed even outside the tree, while the
        // stranger that joins this late is still disabled and destroyed with it.
        child->GetTransform().SetParent(nullptr);
        stranger->GetTransform().SetParent(&parent.GetTransform());
    });
    root.Destroy();
    RunFrames();
    EXPECT_THAT(Trace(), testing::EndsWith("b:destroy a:destroy c:disable c:destroy "));
    EXPECT_FALSE(child);
    EXPECT_FALSE(stranger);
}

TEST_F(ObjectTest, AChildThatLeavesInItsOnDisableOutlivesItsParent) {
    When("b:disable", [](Tracer& self) { self.GetTransform().SetParent(nullptr); });
    GameObject& root = Spawn(FAMILY);
    const Ref<Tracer> child = root.GetComponent<Tracer>()->partner;
    root.Destroy();
    RunFrames();
    // Leaving during OnDisable is early enough: the child is no longer part of what is destroyed
    // and is enabled again.
    EXPECT_TRUE(child && child->IsActiveAndEnabled());
}

TEST_F(ObjectTest, ReplacingASceneEndsItsObjectsButForThoseMovedToThePersistentOne) {
    Content::Define("scenes/empty.json", "{}");
    Scenes::Load("empty");
    const Ref<GameObject> local = GameObject::Create("Local"), kept = GameObject::Create("Kept");
    kept->MoveToScene(Scenes::Persistent());
    kept->DestroyAfter(1);
    Scene& next = Scenes::Load("empty", ELoadMode::Single);
    // The delay of 1 second runs on across the scene change: at 0.9 seconds the object lives, at
    // 1.1 it is gone.
    RunSeconds(0.9f);
    EXPECT_EQ(&Scenes::Active(), &next);
    EXPECT_FALSE(local);
    EXPECT_TRUE(kept);
    RunSeconds(0.2f);
    EXPECT_FALSE(kept);
}

TEST_F(ObjectTest, FocusIsLostBeforeAPauseAndBeforeQuitting) {
    Spawn(R"({"Tracer": {}})");
    std::string heard;
    // Copies the trace while the application is ending; the destroy note is already in it.
    When("destroy", [&](Tracer&) { heard = Trace(); });
    application->SetPaused(true);
    application->SetPaused(false);
    application->SetFocus(true);
    Restart();
    EXPECT_EQ(heard, "create enable blur pause resume focus blur quit disable destroy ");
}

TEST_F(ObjectTest, AnInstanceThatReturnsWhileItIsBeingSpawnedStaysReturned) {
    Pool& pool = Pools::For(DefineTemplate("spark", R"({"Tracer": {}})"));
    for (const char* expected : {"create enable despawn disable ", "enable despawn disable "}) {
        // Registered anew in each round, since a reaction is used up. It runs inside Spawn, which
        // still returns the instance, now inactive and without a spawn note. The second round
        // reuses that instance, hence no create.
        When("enable", [](Tracer& self) { Pools::Despawn(self.GetObject()); });
        EXPECT_FALSE(pool.Spawn()->IsActiveSelf());
        EXPECT_EQ(TakeTrace(), expected);
    }
}

TEST_F(ObjectTest, APoolEndsWithItsTemplateAndLeavesNothingBehind) {
    GameObject& other = DefineTemplate("smoke", "{}");
    // Counted after the other template exists, so everything that belongs to the spark template
    // must be gone for the counts to match.
    const size_t objectCount = World::Get().ObjectCount();
    GameObject& original = DefineTemplate("spark", R"({"Tracer": {}})");
    const Ref<GameObject> out = Pools::Spawn(original);
    Pools::For(original).Preload(3);
    original.Destroy();
    RunFrames();
    // The spawned instance comes back after its template was destroyed, and asks for another pool
    // in the middle of that return.
    When("disable", [&](Tracer&) { Pools::For(other); });
    Pools::Despawn(*out);
    RunFrames();
    EXPECT_EQ(World::Get().ObjectCount(), objectCount);
}

} // namespace
