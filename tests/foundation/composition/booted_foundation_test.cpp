/*
 * Launches the whole game and checks how cameras, effects, pools, path scans and stored values
 * work together in it. Each test goes to the menu first, because the controllers it resolves and
 * the current level exist only in a launched game. Much of the work ends some frames after the
 * call that began it, so frames are run between an action and its check, or left out on purpose to
 * catch work still pending.
 */
#include "engine/paths/pathfinder.h"
#include "engine/scene/main_thread_dispatcher.h"
#include "engine/scene/pools.h"
#include "engine/scene/scene.h"
#include "engine/system/preferences.h"
#include "engine/ui/drawing/sprite_atlas.h"
#include "foundation/cameras/cameras_controller.h"
#include "foundation/effects/damage_effects_spawner.h"
#include "foundation/effects/fx_manager.h"
#include "foundation/paths/path_finder_manager.h"
#include "foundation/pools/asset_poolable_factory.h"
#include "foundation/pools/pool_extensions.h"
#include "foundation/pools/poolable_object.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "game/segments/level_segment_graph.h"
#include "player/damage/damage.h"
#include "support/game/game_test.h"

using namespace foundation;

using BootedFoundationTest = GameTest;

TEST_F(BootedFoundationTest, TheLoadingSceneGivesWayToTheGame) {
    LaunchToMenu();
    // The scene of index 0 is the loading scene. It may outlast the arrival at the menu by some
    // frames, hence the wait instead of a direct check.
    EXPECT_TRUE(RunUntil([] { return !Scenes::Find(0); }));
    EXPECT_EQ(Scenes::Active().BuildIndex(), 1);
    EXPECT_EQ(application->TargetFrameRate(), 60);
    for (const ECameraId id : {ECameraId::MAIN, ECameraId::GAME, ECameraId::UI}) {
        EXPECT_TRUE(Resolve<CamerasController>().TryGetCamera(id)) << EnumName(id);
    }

    bool isAnswered = false;
    SpriteAtlas::Requested()("configs/ui/atlas", {this, [&] { isAnswered = true; }});
    EXPECT_TRUE(RunUntil([&] { return isAnswered; }));

    bool isDispatched = false;
    MainThreadDispatcher::Dispatch([&] { isDispatched = true; });
    // Dispatch queues the action even when called from the main thread, so nothing has run until a
    // frame passes.
    EXPECT_FALSE(isDispatched) << "the game scene has a dispatcher of its own";
    RunFrames();
    EXPECT_TRUE(isDispatched);
}

TEST_F(BootedFoundationTest, ReloadingTheLevelTakesBackEffectsAndWhatWasSpawnedByReference) {
    LaunchToMenu();
    GameObject& item = DefineTemplate("test/item", "{}");
    auto& factory = Resolve<AssetPoolableFactory>();
    // The same template is spawned twice, once by its asset name and once by the object itself.
    // Only the way of spawning differs, and the reload below tells the two apart.
    factory.InstantiateFromAssets({"test/item"}, Math::Zero, Math::Identity);
    factory.InstantiateTemplate(item, Math::Zero, Math::Identity);
    FXManager::Effect hole;
    // The effect arrives through the callback, so it is copied out here to look at its instances
    // after the level has been reloaded.
    Resolve<FXManager>().TrySpawnEffect(EEffectType::SURFACE_IMPACT_WOOD, Math::Zero, Math::Identity, nullptr, true,
                                        {this, [&](const FXManager::Effect* effect) { hole = *effect; }});
    RunFrames(2);
    ASSERT_TRUE(hole.Instances->at(0)->IsActiveSelf());
    ASSERT_EQ(PoolExtensions::CountSpawnedByTemplate(item), 2);

    Resolve<game::LevelsController>().LoadCurrentLevel();
    RunSeconds(0.5f);
    EXPECT_FALSE(hole.Instances->at(0)->IsActiveSelf());
    // Of the two items, the one spawned by asset name went back to its pool with the level. The
    // one spawned from the object is still out, so the count falls from 2 to 1, not to 0.
    EXPECT_EQ(PoolExtensions::CountSpawnedByTemplate(item), 1);

    Resolve<FXManager>().SetEffectsEnabled(false);
    EXPECT_FALSE(Resolve<FXManager>().TrySpawnEffect(EEffectType::ZOMBIE_HIT, Math::Zero, Math::Identity));
    // The default of 1 differs from the expected 0, so this passes only if the switch was really
    // stored.
    EXPECT_EQ(Preferences::GetInt("is_effects_enabled", 1), 0);
}

TEST_F(BootedFoundationTest, OfTwoOverlappingScansOnlyTheLaterAreaIsReported) {
    LaunchToMenu();
    auto& paths = Resolve<PathFinderManager>();
    game::LevelSegment& segment = *Resolve<game::LevelsController>().CurrentLevelSegment();
    const auto area = [&](const char* json) -> auto& { return *Spawn(json).GetComponent<game::LevelSegmentGraph>(); };
    const GridGraph& graph = Pathfinder::Active()->Graph();
    std::vector<Vector2Int> reported;
    // The size is recorded at the moment of each report, so a report from the first scan would
    // show up as an extra entry.
    paths.ScanCompleted.Add(this, [&] { reported.emplace_back(graph.Width(), graph.Depth()); });

    paths.Scan(segment, area(R"({"LevelSegmentGraph": {"_dimensions": [60, 60]}})"));
    // No frame runs between the two calls, so the first scan is still under way when the second
    // replaces it.
    paths.Scan(segment, area(R"({"position": [5, 0, 0], "LevelSegmentGraph": {"_dimensions": [25, 40]}})"));
    EXPECT_FALSE(paths.IsScanned());
    RunSeconds(3);
    // An area is given in world units and the graph counts nodes: with a node size of 0.5, for
    // example, 25 by 40 units would make 50 by 80 nodes.
    EXPECT_THAT(reported, testing::ElementsAre(Vector2Int(Vector2(25, 40) / graph.NodeSize())));
    EXPECT_EQ(graph.Center(), Vector3(5, 0, 0));
}

TEST_F(BootedFoundationTest, AScanEndsWithItsSegment) {
    LaunchToMenu();
    auto& levels = Resolve<game::LevelsController>();
    auto& paths = Resolve<PathFinderManager>();
    const GameObject& area = Spawn(R"({"LevelSegmentGraph": {"_dimensions": [20, 20]}})");
    // The scan is tied to the current level's segment. Unloading the level before a frame has run
    // takes that segment away while the scan is pending, and the scan must then never count as
    // finished.
    paths.Scan(*levels.CurrentLevelSegment(), *area.GetComponent<game::LevelSegmentGraph>());

    levels.UnloadCurrentLevel();
    RunSeconds(2);
    EXPECT_FALSE(paths.IsScanned());
}

TEST_F(BootedFoundationTest, AnEffectByReferenceLiesAlongTheHitAndIsDroppedIfItsLevelGoesFirst) {
    // The template and the effects config are put in place before the launch, so that the game
    // starts with this single effect for ZOMBIE_HIT.
    const GameObject& spark = DefineTemplate("test/spark", R"({"PoolableObject": {}})");
    Content::Define("configs/effects/effects.json", R"({"$type": "EffectsConfig",
        "_effectsConfigs": [{"_type": "ZOMBIE_HIT", "_assetReferences": ["test/spark"]}]})");
    LaunchToMenu();
    player::Damage damage;
    damage.HitPoint = {1, 2, 3};
    damage.Normal = Math::Right;
    const auto hit = [&] { Resolve<DamageEffectsSpawner>().SpawnEffect(EEffectType::ZOMBIE_HIT, "", damage); };

    hit();
    // An effect named by reference is not there at once. These frames give it time to load and
    // appear.
    RunFrames(2);
    const Transform& instance = Scenes::FindComponent<PoolableObject>()->GetTransform();
    EXPECT_EQ(instance.Position(), damage.HitPoint);
    // The effect faces along the surface normal. The direction comes out of a rotation, so it is
    // compared with a small tolerance instead of exactly.
    EXPECT_LT(Math::Angle(instance.Forward(), Math::Right), 0.1f);

    hit();
    // No frame runs after the second hit, so its effect is still on the way when the level goes.
    // The count of 0 covers both hits: the first instance is returned and the second never
    // appears.
    Resolve<game::LevelsController>().UnloadCurrentLevel();
    RunFrames(5);
    EXPECT_EQ(PoolExtensions::CountSpawnedByTemplate(spark), 0);
}

TEST_F(BootedFoundationTest, DamagedStoredValuesDoNotStopTheLaunch) {
    for (const int number : {INT_MIN, INT_MAX}) {
        // Each number gets a launch of its own, so the values stored in one round are read by a
        // freshly started game.
        Restart();
        for (const char* key : {"saved_level_num", "WEAPON_UPGRADE_INDEX_M1911", "rateus/request_level"}) {
            Preferences::SetInt(key, number);
        }
        // The product is about 2.1e29 either way, far beyond any integer type but still a finite
        // float.
        Preferences::SetFloat("Currency_Soft", number * 1e20f);
        // This text is well-formed JSON, so it gets past the parser and the odd values reach the
        // code that uses them. The text stored under the keys below is not JSON at all.
        Preferences::SetString("last_level_data",
                               R"({"IsGameStartedButNotCompleted": true, "State": 99, "GunId": -5})");
        for (const char* key :
             {"Weapons_current_skin", "rateus/request_timestamp", "rc_ads", "analytics_event_data.level"}) {
            Preferences::SetString(key, "%%|{");
        }

        LaunchToMenu();
        StartRun();
        // The damage must not pass in silence: the launch goes on, but errors are logged.
        EXPECT_FALSE(TakeErrors().empty());
    }
}
