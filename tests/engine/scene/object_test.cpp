#include "engine/scene/pools.h"
#include "support/engine_test.h"

namespace {

std::string& Trace() { return Global<std::string>(); }
std::string TakeTrace() { return std::exchange(Trace(), {}); }

struct Tracer : Component, IPoolable {
    void Note(const char* what) { Trace() += fmt::format("{}{} ", tag, what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnSpawn() override { Note("spawn"); }
    void OnDespawn() override { Note("despawn"); }

    std::string tag;
    Ref<Tracer> partner;

    ENGINE_COMPONENT(Tracer, (Component), (tag, partner))
};
ENGINE_REGISTER(Tracer)

struct SelfPooling : Component {
    void OnUpdate() override {
        Pools::Despawn(GetObject());
        throw std::runtime_error("after pooling");
    }
    void OnDisable() override { Pools::Despawn(GetObject()); }

    ENGINE_COMPONENT(SelfPooling, (Component), ())
};
ENGINE_REGISTER(SelfPooling)

using ObjectTest = EngineTest;

TEST_F(ObjectTest, CallbacksComeInFrameOrderAndFreeingWaitsForTheEndOfTheFrame) {
    const Ref<GameObject> object = Spawn(R"({"Tracer": {}})");
    RunFrames(2, 0.02f);
    EXPECT_EQ(TakeTrace(), "create enable start update late step update late ");
    object->Destroy();
    EXPECT_TRUE(object);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "disable destroy ");
    EXPECT_FALSE(object);
}

TEST_F(ObjectTest, AnInactiveChildIsCreatedAtItsFirstActivationAndFollowsItsParent) {
    GameObject& root = Spawn(R"({"children": [{"name": "Child", "active": false, "Tracer": {}}]})");
    GameObject& child = root.GetTransform().Find("Child")->GetObject();
    EXPECT_FALSE(root.GetComponentInChildren<IPoolable>());
    EXPECT_TRUE(root.GetComponentInChildren<IPoolable>(EInactive::Include));
    root.SetActive(false);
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
    EXPECT_EQ(Instantiate(*outer->partner).partner, outer);
}

TEST_F(ObjectTest, ReparentingUnderAScaledParentKeepsTheWorldPose) {
    Transform& parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})").GetTransform();
    Transform& child = Spawn(R"({"position": [5, 0, 0]})").GetTransform();
    child.SetParent(&parent);
    EXPECT_LT(Math::Distance(child.Position(), {5, 0, 0}), 1e-4f);
    EXPECT_LT(Math::Distance(child.WorldScale(), Math::One), 1e-4f);
    EXPECT_LT(Math::Distance(child.Forward(), Math::Forward), 1e-4f);
    parent.SetPosition({1, 3, 3});
    EXPECT_NEAR(child.Position().y, 1, 1e-4f);
}

TEST_F(ObjectTest, APoolReusesInstancesRecyclesTheOldestAndForgetsAnOutdatedDelay) {
    GameObject& original = DefineTemplate("spark", R"({"Tracer": {}})");
    Pool& pool = Pools::For(original);
    pool.Configure({.capacity = 2, .recyclesOldest = true});
    const Ref<GameObject> first = pool.Spawn();
    EXPECT_EQ(TakeTrace(), "create enable spawn ");
    Pools::DespawnAfter(*first, 0.1f);
    pool.Spawn();
    TakeTrace();
    EXPECT_EQ(pool.Spawn({{1, 2, 3}, Math::Identity}), first);
    EXPECT_EQ(TakeTrace(), "despawn disable enable spawn ");
    EXPECT_EQ(first->GetTransform().Position(), Vector3(1, 2, 3));
    RunSeconds(0.2f);
    EXPECT_EQ(pool.SpawnedCount(), 2);
}

TEST_F(ObjectTest, ACallbackMayPoolItsObjectAndThrowWithoutHarmingTheFrame) {
    GameObject& original = DefineTemplate("brief", R"({"SelfPooling": {}})");
    Pools::Spawn(original);
    Spawn(R"({"Tracer": {}})");
    RunFrames(2);
    EXPECT_EQ(Pools::For(original).DespawnedCount(), 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("after pooling"));
    EXPECT_THAT(Trace(), testing::HasSubstr("start update late"));
}

TEST_F(ObjectTest, AStallIsOneShortFrameAndScaleZeroStopsPhysics) {
    Spawn(R"({"Tracer": {}})");
    RunFrames(1, 30);
    EXPECT_LT(Time::Now(), 0.5f);
    EXPECT_EQ(Time::RealNow(), 30);
    Time::SetScale(0);
    TakeTrace();
    RunFrames(1, 0.1f);
    EXPECT_EQ(TakeTrace(), "update late ");
}

} // namespace
