/*
 * Shoots props in a played level and checks how they move, break, explode and come back from their
 * pools, along with the parts that a level spawns and the lookup of sockets. A test places its
 * props through PlayWith, finds them by name with Prop and hits them with Shoot. Restarts and
 * level loads then show whether pieces and parts are returned and reused.
 */
#include "game/props/props.h"

#include "enemies/zombie/zombie.h"
#include "engine/physics/rigidbody.h"
#include "game/dynamic_parts/dynamic_part.h"
#include "game/dynamic_parts/level_dynamic_parts_controller.h"
#include "game/props/props_break_parts_revert_transforms.h"
#include "game/props/props_part.h"
#include "game/props/props_push.h"
#include "game/props/sockets_list.h"
#include "player/damage/damage_applier.h"
#include "support/game/level_test.h"

using namespace game;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class PropsTest : public LevelTest {
protected:
    static std::string PropAt(const std::string& name, float x, float z) {
        return fmt::format(R"({{"template": "props/{}", "position": [{}, 0, {}]}})", name, x, z);
    }

    /// With a zombie far off, so that the level goes on.
    void PlayWith(const std::string& children) { Play(CheckpointAt(0, ZombieAt(-4, 18) + "," + children)); }

    // Looks the prop up afresh at each call, so it also finds the new one after a restart. The
    // result is dereferenced without a check: the name must be that of an object in the current
    // segment with a Props on it.
    Props& Prop(const std::string& name) {
        return *Levels().CurrentLevelSegment()->GetTransform().Find(name)->GetObject().GetComponent<Props>();
    }

    // The hit lies on the near side, 0.3 before the prop and 0.4 above its position, and points
    // along +z, so whatever is pushed gains z. Taking BaseProps lets the same shot be used on a
    // shard.
    void Shoot(BaseProps& props) {
        const Vector3 hit = props.GetTransform().Position() + Vector3(0, 0.4f, -0.3f);
        Resolve<player::DamageApplier>().TryHit(props, {0, Time::Now(), Math::Up, Math::Forward, hit, Math::Back, 4, 20,
                                                        EForceMode::Impulse, player::EDamageType::Raycast});
    }

    // Measures in local positions, so that moving the set as a whole does not count. Without
    // pieces it gives 0.
    static float Spread(const Component& pieces) {
        float farthest = 0;
        for (const Rigidbody* piece : pieces.GetComponentsInChildren<Rigidbody>())
            farthest = std::max(farthest, Math::Length(piece->GetTransform().LocalPosition()));
        return farthest;
    }

    LevelDynamicPartsController& Parts() { return Resolve<LevelDynamicPartsController>(); }
};

TEST_F(PropsTest, ALoosePropStandsUntilItIsShotAway) {
    PlayWith(PropAt("cone", 0, 6));
    RunSeconds(0.5f);
    ASSERT_EQ(Prop("cone").Position(), Vector3(0, 0, 6));

    Shoot(Prop("cone"));
    RunSeconds(2);

    // It has moved at least 0.5 from its place at z 6, but has not flown off.
    EXPECT_THAT(Prop("cone").Position().z, testing::AllOf(testing::Gt(6.5f), testing::Lt(12)));
}

TEST_F(PropsTest, ACrateBreaksOnceAndItsPiecesComeBackAssembled) {
    PlayWith(PropAt("crate", 0, 6));
    Shoot(Prop("crate"));
    // The second shot meets a crate that is already broken and must not add a second set of
    // pieces.
    Shoot(Prop("crate"));
    RunFrames();
    const auto sets = InWorld<PropsBreakPartsRevertTransforms>();
    ASSERT_THAT(sets, SizeIs(1));
    // Taken one frame after the break, as the measure for the assembled state.
    const float assembled = Spread(*sets.front());
    EXPECT_FALSE(Prop("crate").CanTakeDamage());

    RunSeconds(1.5f);
    EXPECT_THAT(Spread(*sets.front()), testing::AllOf(testing::Gt(assembled + 0.3f), testing::Lt(8)));

    PressRestart();
    ASSERT_TRUE(RunUntilReady());
    EXPECT_THAT(InWorld<PropsBreakPartsRevertTransforms>(), IsEmpty());
    Shoot(Prop("crate"));
    RunFrames();
    // The very same objects are back, so the set was reused and not built anew; its pieces must
    // have returned to their places.
    EXPECT_EQ(InWorld<PropsBreakPartsRevertTransforms>(), sets);
    EXPECT_NEAR(Spread(*sets.front()), assembled, 0.05f);
}

TEST_F(PropsTest, ABarrelKillsItsNeighboursAndSetsOffTheNextOne) {
    // The bottle and the near zombie are each about 1.4 from the barrel. The zombie that PlayWith
    // adds at (-4, 18) is almost 12 away and is the one that survives.
    PlayWith(PropAt("fuel_barrel", 2, 8) + "," + PropAt("gas_bottle", 3, 9) + "," + ZombieAt(1, 9));
    RunFrames(5);
    Shoot(Prop("fuel_barrel"));
    RunSeconds(0.5f);

    EXPECT_THAT(Zombies(), SizeIs(1));
    EXPECT_FALSE(Prop("gas_bottle").CanTakeDamage());
}

TEST_F(PropsTest, ABodyWithoutAColliderIsMeasuredFromItsPosition) {
    const GameObject& object = Spawn(R"({"position": [0, 0, 3], "Rigidbody": {"_isKinematic": true}})");

    // A triangle of 3 and 4: the body lies 3 along z and the point 4 up, which gives 5.
    EXPECT_FLOAT_EQ(PropsPush::DistanceTo(*object.GetComponent<Rigidbody>(), {0, 4, 0}), 5);
}

TEST_F(PropsTest, DynamicPartsGoWithTheLevelAlsoWhenNestedOrStillLoading) {
    PlayWith(PropAt("cone", 0, 6));
    const GameObject& part = DefineTemplate("test/part", R"({"DynamicPart": {}})");
    const auto addChild = [&](DynamicPart& parent) { Parts().SpawnTemplate(part, {.parent = parent.GetTransform()}); };
    Parts().SpawnTemplate(part, {.callback = {this, addChild}});
    // This request is still loading when the level is replaced. The 2 counted next are the first
    // part and the child that its callback spawned at once.
    Parts().LoadAndCreateTemplate({"test/part"}, {});
    ASSERT_EQ(Pools::For(part).SpawnedCount(), 2);

    Levels().LoadCurrentLevel();
    RunFrames(10);

    EXPECT_EQ(Pools::For(part).SpawnedCount(), 0);
    // A total of 2 shows that the pending request was dropped and did not create a third part.
    EXPECT_EQ(Pools::For(part).DespawnedCount(), 2);
}

TEST_F(PropsTest, AFailedLoadIsNotRememberedAndRacingRequestsShareOne) {
    PlayWith(PropAt("cone", 0, 6));
    Parts().LoadAndCreateTemplate({"test/late"}, {});
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    // A missing file stops the game's clock as a damaged install; the rest is about the pool and the cache.
    EXPECT_EQ(Time::Scale(), 0);
    Time::SetScale(1);

    // The file exists from here on. Had the failure been remembered, the next two requests would
    // spawn nothing.
    const GameObject& part = DefineTemplate("test/late", R"({"TemporaryDynamicPart": {"_liveTimeSeconds": 1}})");
    Parts().LoadAndCreateTemplate({"test/late"}, {});
    Parts().LoadAndCreateTemplate({"test/late"}, {});
    RunFrames(3);
    EXPECT_EQ(Pools::For(part).SpawnedCount(), 2);
    EXPECT_EQ(Assets::LoadCount(part), 1);

    // The parts live for 1 second of game time, so this wait relies on the time scale having been
    // set back to 1.
    RunSeconds(1.1f);
    EXPECT_EQ(Pools::For(part).SpawnedCount(), 0);
}

TEST_F(PropsTest, GlassShattersAndEachShardCanBeShotOn) {
    PlayWith(PropAt("glass", 0, 6));
    Shoot(Prop("glass"));
    RunSeconds(3);
    EXPECT_FALSE(Prop("glass").CanTakeDamage());
    const auto shards = InWorld<PropsPart>();
    ASSERT_THAT(shards, SizeIs(10));

    // A shard takes a shot as a prop does and must gain speed along the shot.
    Shoot(*shards.front());
    RunFrames(2);
    EXPECT_GT(shards.front()->GetRigidbody()->Velocity().z, 1);
}

TEST_F(PropsTest, APartWithoutABodyDoesNotPushItsProp) {
    PlayWith(R"({"template": "props/cone", "position": [0, 0, 6],
                 "children": [{"name": "Flag", "BoxCollider": {}, "PropsPart": {}}]})");

    // The part does not fall back on the body of the cone above it, so a hit on it has nothing to
    // push.
    EXPECT_FALSE(InWorld<PropsPart>().at(0)->GetRigidbody());
}

TEST_F(PropsTest, ASocketGetsTheFirstListedPlacementInItsName) {
    Content::Define("configs/test/sockets.json", R"({"$type": "SocketsList",
        "_placements": [{"Name": "Cone", "Filler": "props/cone"}, {"Name": "Crate", "Filler": "props/crate"}]})");
    const auto& sockets = Assets::Load<SocketsList>("configs/test/sockets");

    // Both names occur in the socket's name, and Crate stands first there; the order of the list
    // decides, so Cone wins. Letter case counts, so SCT_cone matches nothing.
    EXPECT_EQ(sockets.GetAnyPlacementName("SCT_CrateOrCone"), "Cone");
    EXPECT_FALSE(sockets.GetAnyPlacementName("SCT_cone"));
    EXPECT_EQ(sockets.GetFiller("Crate")->Name(), "crate");
}

} // namespace
