#include "engine/paths/pathfinder.h"
#include "engine/scene/pools.h"
#include "engine/scene/scene.h"
#include "engine/system/preferences.h"
#include "engine/ui/drawing/sprite_atlas.h"
#include "foundation/cameras/cameras_controller.h"
#include "foundation/effects/fx_manager.h"
#include "foundation/paths/path_finder_manager.h"
#include "foundation/pools/asset_poolable_factory.h"
#include "foundation/pools/pool_extensions.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "game/segments/level_segment_graph.h"
#include "support/game/game_test.h"

using namespace foundation;

using BootedFoundationTest = GameTest;

TEST_F(BootedFoundationTest, TheLoadingSceneGivesWayToTheGame) {
    LaunchToMenu();
    EXPECT_TRUE(RunUntil([] { return !Scenes::Find(0); }));
    EXPECT_EQ(Scenes::Active().BuildIndex(), 1);
    EXPECT_EQ(application->TargetFrameRate(), 60);
    for (const ECameraId id : {ECameraId::MAIN, ECameraId::GAME, ECameraId::UI}) {
        EXPECT_TRUE(Resolve<CamerasController>().TryGetCamera(id)) << EnumName(id);
    }

    bool isAnswered = false;
    SpriteAtlas::Requested()("configs/ui/atlas", {this, [&] { isAnswered = true; }});
    EXPECT_TRUE(RunUntil([&] { return isAnswered; }));
}

TEST_F(BootedFoundationTest, ReloadingTheLevelTakesBackEffectsAndWhatWasSpawnedByReference) {
    LaunchToMenu();
    GameObject& item = DefineTemplate("test/item", "{}");
    auto& factory = Resolve<AssetPoolableFactory>();
    factory.InstantiateFromAssets({"test/item"}, Math::Zero, Math::Identity);
    factory.InstantiateTemplate(item, Math::Zero, Math::Identity);
    FXManager::Effect hole;
    Resolve<FXManager>().TrySpawnEffect(EEffectType::SURFACE_IMPACT_WOOD, Math::Zero, Math::Identity, nullptr, true,
                                        {this, [&](const FXManager::Effect* effect) { hole = *effect; }});
    RunFrames(2);
    ASSERT_TRUE(hole.Instances->at(0)->IsActiveSelf());
    ASSERT_EQ(PoolExtensions::CountSpawnedByTemplate(item), 2);

    Resolve<game::LevelsController>().LoadCurrentLevel();
    RunSeconds(0.5f);
    EXPECT_FALSE(hole.Instances->at(0)->IsActiveSelf());
    EXPECT_EQ(PoolExtensions::CountSpawnedByTemplate(item), 1);

    Resolve<FXManager>().SetEffectsEnabled(false);
    EXPECT_FALSE(Resolve<FXManager>().TrySpawnEffect(EEffectType::ZOMBIE_HIT, Math::Zero, Math::Identity));
    EXPECT_EQ(Preferences::GetInt("is_effects_enabled", 1), 0);
}

TEST_F(BootedFoundationTest, OfTwoOverlappingScansOnlyTheLaterAreaIsReported) {
    LaunchToMenu();
    auto& paths = Resolve<PathFinderManager>();
    game::LevelSegment& segment = *Resolve<game::LevelsController>().CurrentLevelSegment();
    const auto area = [&](const char* json) -> auto& { return *Spawn(json).GetComponent<game::LevelSegmentGraph>(); };
    const GridGraph& graph = Pathfinder::Active()->Graph();
    std::vector<Vector2Int> reported;
    paths.ScanCompleted.Add(this, [&] { reported.emplace_back(graph.Width(), graph.Depth()); });

    paths.Scan(segment, area(R"({"LevelSegmentGraph": {"_dimensions": [60, 60]}})"));
    paths.Scan(segment, area(R"({"position": [5, 0, 0], "LevelSegmentGraph": {"_dimensions": [25, 40]}})"));
    EXPECT_FALSE(paths.IsScanned());
    RunSeconds(3);
    EXPECT_THAT(reported, testing::ElementsAre(Vector2Int(Vector2(25, 40) / graph.NodeSize())));
    EXPECT_EQ(graph.Center(), Vector3(5, 0, 0));
}
