/*
 * Checks pooled objects from spawning to release: loads by reference, timed despawning, and
 * followers attached to a parent. Instances asked for by name arrive through a callback, so the
 * fixture's helper runs a frame and hands back what was delivered. Ref is used for objects that
 * may disappear, since it can be tested afterwards.
 */
#include "foundation/pools/asset_poolable_factory.h"
#include "foundation/pools/parent_for_pooled_objects.h"
#include "foundation/pools/parentable_pool_object.h"
#include "foundation/pools/pool_extensions.h"
#include "support/engine_test.h"

using namespace foundation;

class PooledFactoryTest : public EngineTest {
protected:
    Ref<GameObject> SpawnByReference(const std::string& name) {
        Ref<GameObject> spawned;
        factory.InstantiateFromAssets({name}, Math::Zero, Math::Identity,
                                      {this, [&](GameObject& made) { spawned = made; }});
        // The callback writes to the local variable above, so it has to run within this frame. If
        // it never runs, the returned Ref is empty.
        RunFrames();
        return spawned;
    }

    Container container;
    // Must stay below the container, which has to be constructed before it is passed in.
    AssetPoolableFactory factory{container};
};

TEST_F(PooledFactoryTest, AnInstanceHoldsOneLoadHoweverOftenItIsReused) {
    const GameObject& original = DefineTemplate("test/item", "{}");
    const int loadsBefore = Assets::LoadCount(original);
    const Ref<GameObject> first = SpawnByReference("test/item");
    Pools::Despawn(*first);
    // The despawned instance itself comes back, so two spawns add a single load; destroying the
    // instance gives that load up.
    EXPECT_EQ(SpawnByReference("test/item"), first);
    EXPECT_EQ(Assets::LoadCount(original), loadsBefore + 1);
    first->Destroy();
    RunFrames();
    EXPECT_EQ(Assets::LoadCount(original), loadsBefore);
}

TEST_F(PooledFactoryTest, ABrokenReferenceNeverCallsBack) {
    EXPECT_FALSE(SpawnByReference("test/missing"));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("instance of no template")));
}

TEST_F(PooledFactoryTest, TimedInstancesReturnOrOnlySwitchOff) {
    GameObject& returning = DefineTemplate("test/a", R"({"PooledDestroyByTime": {"_liveTimeSeconds": 1}})");
    // No live time is given, so the component's default applies; it has to run out within the 5.1
    // seconds that pass below.
    GameObject& staying = DefineTemplate("test/b", R"({"PooledDestroyByTime": {"_despawnItself": false}})");
    Pools::Spawn(returning);
    const Ref<GameObject> stays = Pools::Spawn(staying);
    RunSeconds(0.9f);
    EXPECT_EQ(PoolExtensions::CountSpawnedByTemplate(returning), 1);
    RunSeconds(4.2f);
    EXPECT_TRUE(PoolExtensions::HasDespawnedByTemplate(returning));
    EXPECT_FALSE(stays->IsActiveSelf());
    // The instance is inactive but was not returned to the pool, so it still counts as spawned.
    EXPECT_EQ(PoolExtensions::CountSpawnedByTemplate(staying), 1);
}

TEST_F(PooledFactoryTest, AFollowerMovesWithItsAnchorAndItsHeirAndEndsWithThem) {
    auto& limb = GameObject::Create("Limb").AddComponent<ParentForPooledObjects>();
    auto& piece = GameObject::Create("Piece").AddComponent<ParentForPooledObjects>();
    auto& arrow = GameObject::Create("Arrow", {Math::Forward, Math::Identity}).AddComponent<ParentablePoolObject>();
    ASSERT_TRUE(arrow.TryConnectToParent(limb.GetTransform()));
    // The arrow sits one unit ahead of the limb, so a quarter turn of the limb swings it round to
    // the right.
    limb.GetTransform().SetRotation(Math::Euler(0, 90, 0));
    RunFrames();
    EXPECT_TRUE(Math::Approximately(arrow.GetTransform().Position(), Math::Right));

    limb.TransferToAnotherParent(piece);
    // After the transfer the limb no longer matters: switching it off must leave the arrow
    // following the piece, which adds one unit up.
    limb.GetObject().SetActive(false);
    piece.GetTransform().SetPosition(Math::Up);
    RunFrames();
    EXPECT_TRUE(Math::Approximately(arrow.GetTransform().Position(), Math::Right + Math::Up));
    piece.GetObject().SetActive(false);
    // No frame runs in between, so the follower is switched off at once with its parent.
    EXPECT_FALSE(arrow.GetObject().IsActiveSelf());
    EXPECT_FALSE(arrow.TryConnectToParent(piece));
}
