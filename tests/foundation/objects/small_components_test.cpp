/*
 * Spawns small foundation components from JSON and checks each one's visible effect: rounded
 * figures, callback counts, a copied rotation, a stop action that is put back, and relayed
 * lifecycle events. Where a result depends on frames, frames are run between the action and the
 * check. The fixture doubles as the subscriber, and its counter starts from zero in each test
 * because the framework builds a new fixture for each.
 */
#include "engine/render/particles/particle_system.h"
#include "foundation/authoring/zone_gizmo.h"
#include "foundation/effects/particles_finish_handler.h"
#include "foundation/lifecycle/lifecycle_events_handler.h"
#include "foundation/math/values_beautifier.h"
#include "foundation/views/event_ui_dispatcher.h"
#include "support/engine_test.h"

using namespace foundation;

class SmallComponentsTest : public EngineTest {
public:
    void Count() { ++calls; }

    int calls = 0;
};

TEST_F(SmallComponentsTest, FiguresRoundHalvesToEvenAndZonesLoseTheirPadding) {
    // The results fit a tenfold scale: 2.5 goes down to 2 and 3.5 goes up to 4, so halves land on
    // the even neighbour.
    EXPECT_EQ(ValuesBeautifier::BeautifyDamage(0.25f), 2);
    EXPECT_EQ(ValuesBeautifier::BeautifyDamage(0.35f), 4);
    // One decimal is kept, and the half in 12.5 tenths again goes to the even 12.
    EXPECT_FLOAT_EQ(ValuesBeautifier::BeautifyReloadingSpeedMultiplier(1.25f), 1.2f);
    EXPECT_EQ(Spawn(R"({"ZoneGizmo": {"_radius": 0.1}})").GetComponent<ZoneGizmo>()->Radius(), 0);
}

TEST_F(SmallComponentsTest, ACallbackRunsOnceForEachSubscription) {
    EventUIDispatcher& dispatcher = *Spawn(R"({"EventUIDispatcher": {}})").GetComponent<EventUIDispatcher>();
    // Raising a key that nobody has subscribed to must do nothing; a call here would spoil the
    // count of 2 below.
    dispatcher.OnEventCame("key");
    for (int count = 0; count < 3; ++count) dispatcher.Subscribe("key", this, &SmallComponentsTest::Count);
    // Unsubscribing takes away one of the three subscriptions to "key", which leaves two. For
    // "other" there is nothing to remove, and that must be harmless.
    for (const char* key : {"key", "other"}) dispatcher.Unsubscribe(key, this, &SmallComponentsTest::Count);

    dispatcher.OnEventCame("key");
    EXPECT_EQ(calls, 2);

    EventUIDispatcher::Handler& handler = dispatcher["key"];
    const EventUIDispatcher::Callback count{this, &SmallComponentsTest::Count};
    // The operators change the handler in place and return it, hence the comparison of addresses.
    // The two subscriptions become 2 + 1 + 1 - 1 = 3, so the next raise takes the counter from 2
    // to 5.
    EXPECT_EQ(&(handler + count + count - count), &handler);
    handler.Raise();
    EXPECT_EQ(calls, 5);
}

TEST_F(SmallComponentsTest, OnlyTheRotationIsSynchronised) {
    const GameObject& root = Spawn(R"({
        "SyncTransformPositions": {"_sourceTransform": "Source", "_destinationTransform": "Copy"},
        "children": [{"name": "Source", "position": [1, 0, 0], "rotation": [0, 90, 0]}, {"name": "Copy"}]})");
    RunFrames(3);

    const Transform& copy = *root.GetTransform().Find("Copy");
    // A quarter turn about the vertical axis points Source's forward to the right, and the copy
    // must match within 0.1. Source also stands at x = 1, which the copy must not take over.
    EXPECT_LT(Math::Angle(copy.Forward(), Math::Right), 0.1f);
    EXPECT_EQ(copy.Position(), Math::Zero);
}

TEST_F(SmallComponentsTest, TheAuthoredStopActionComesBackWhenTheFinishHandlerIsOff) {
    const GameObject& object = Spawn(R"({"ParticleSystem": {}, "ParticlesFinishHandler": {}})");
    const ParticleSystem& particles = *object.GetComponent<ParticleSystem>();
    // The second round proves that the authored action is remembered afresh and is not overwritten
    // by Callback.
    for (const bool isOn : {true, false, true, false}) {
        object.GetComponent<ParticlesFinishHandler>()->SetEnabled(isOn);
        EXPECT_EQ(particles.StopAction() == EParticleStopAction::Callback, isOn);
    }
}

TEST_F(SmallComponentsTest, TheLifecycleIsRelayedInOrder) {
    GameObject& object = Spawn(R"({"LifecycleEventsHandler": {}})");
    LifecycleEventsHandler& relay = *object.GetComponent<LifecycleEventsHandler>();
    std::vector<std::string> seen;
    const auto record = [&](auto& event, const char* name) {
        // The name is captured by value because the parameter is gone by the time the event fires;
        // the list is captured by reference so that the listeners share it.
        event.Add(this, [&seen, name] { seen.push_back(name); });
    };
    record(relay.Started, "started");
    record(relay.LateStarted, "late");
    record(relay.ApplicationFocusChanged, "focus");
    record(relay.Disabled, "disabled");
    record(relay.Destroyed, "destroyed");

    // Start and late start need a frame of their own before focus is lost, or the order would not
    // be settled.
    RunFrames();
    application->SetFocus(false);
    object.Destroy();
    RunFrames();
    EXPECT_THAT(seen, testing::ElementsAre("started", "late", "focus", "disabled", "destroyed"));
}
