/*
 * Plays whole levels through the running game and checks what is loaded, announced and left behind
 * when they are won, lost, restarted or replaced in mid-load. A test defines its campaign first,
 * launches to the menu, starts a run and then steps the game by frames, by seconds or until a
 * condition holds. Wins are read from the saved level number, and leftovers from the segments and
 * zombies found in the world. Weak references to scenes and templates show when something has left
 * memory.
 */
#include "enemies/zombie/zombie.h"
#include "engine/scene/pools.h"
#include "engine/system/preferences.h"
#include "engine/ui/views/views.h"
#include "game/checkpoints/checkpoint.h"
#include "game/checkpoints/zombie_counter.h"
#include "game/flow/game_level_finisher_controller.h"
#include "game/levels/levels_system.h"
#include "game/segments/level_segment_transition.h"
#include "support/game/level_test.h"

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class LevelsControllerTest : public LevelTest {
protected:
    // Returns the members of a level config without the outer braces, as Level does, so the scene
    // can be put in front of them. The scene is always defined under the same path, so a second
    // call in one test would replace the scene of the first.
    static std::string SceneLevel(const std::string& roots) {
        Content::Define("scenes/test_level.json", R"({"children": [)" + roots + "]}");
        return R"("_levelScene": "test_level", )" + Level("unused", {Segment(CheckpointAt(0))}, 1);
    }

    bool RunUntilWon() {
        // A win moves the saved number from 0 to 1, so this recognises just the first win of a
        // test that starts from the first level.
        return RunUntil([] { return Preferences::GetInt("saved_level_num") == 1; }, 60);
    }

    void ExpectOnlyAFreshLevel(size_t zombies) {
        // Half a second gives a load that should have been dropped the time to finish and show up
        // as a second segment or as extra zombies.
        RunSeconds(0.5f);
        EXPECT_THAT(InWorld<LevelSegment>(), SizeIs(1));
        EXPECT_THAT(InWorld<enemies::Zombie>(), SizeIs(zombies));
        EXPECT_FALSE(CurrentCheckpoint().IsActive());
        EXPECT_EQ(Levels().Progress(), 0);
    }
};

TEST_F(LevelsControllerTest, TwoSegmentsAreWonWithTheirEventsInOrder) {
    const std::string segment = Segment(CheckpointAt(0) + "," + CheckpointAt(6));
    // The last argument is the number of checkpoints over all segments: 2 + 2 for a, 2 for b.
    DefineCampaign({Level("a", {segment, segment}, 4), Level("b", {segment}, 2)});
    LaunchToMenu();
    // Recording starts once the menu is reached, so the loading of a_0 is not among the events.
    RecordEvents();
    StartRun();

    ASSERT_TRUE(RunUntilWon());
    // The last checkpoint announced is 3 of 4, which makes 75; the win does not raise it to 100.
    EXPECT_EQ(Levels().Progress(), 75);
    GoToMenu();

    EXPECT_THAT(events, ElementsAre("checkpoint 1", "segment loaded a_1(Clone)", "checkpoint 3", "completed level_0",
                                    "segment unloaded a_0(Clone)", "segment unloaded a_1(Clone)", "unloaded level_0",
                                    "loaded level_1", "segment loaded b_0(Clone)", "started level_1"));
    EXPECT_EQ(Assets::LoadCount(Assets::Load<GameObject>("test/a_1")), 1) << "held by the preloader alone";
}

TEST_F(LevelsControllerTest, ALaterSegmentLiesOnTheExitWithItsZombiesAndWakesWhenTheExitIsOpen) {
    // The second segment is authored at x 50, yet its zombie is expected at x 12: the segment is
    // moved to the exit of the one before it, and its authored position does not count.
    DefineCampaign({Level(
        "a", {Segment(CheckpointAt(0)), Segment(CheckpointAt(3, ZombieAt(1, 9)), R"("position": [50, 0, 0])")}, 2)});
    LaunchToMenu();
    StartRun();
    // Taken while the first segment is still the current one, because the test needs that
    // segment's exit later on.
    const Ref<LevelSegmentTransition> exit = Levels().CurrentLevelSegment()->Transition();

    ASSERT_TRUE(RunUntil([] { return !Zombies().empty(); }));
    EXPECT_LT(Math::Distance(Zombies().front()->Position(), Vector3(12, 0, 19)), 0.2f);

    ASSERT_TRUE(RunUntil([&] { return exit->IsEnded(); }, 30));
    // The open exit alone does not wake the checkpoint; that follows within the next three frames.
    EXPECT_FALSE(CurrentCheckpoint().IsActive());
    RunFrames(3);
    EXPECT_TRUE(CurrentCheckpoint().IsActive());
}

TEST_F(LevelsControllerTest, ASceneLevelIsBuiltFromItsReferencesPausedLostWonAndUnloaded) {
    Content::Define(TemplateFile("test/referenced"), Segment(CheckpointAt(0, ZombieAt(0, 9))));
    DefineCampaign({SceneLevel(R"({"TemplateReferenceSpawner": {"_templateReference": "test/referenced"}})"),
                    Level("b", {Segment(CheckpointAt(0))}, 1)});
    LaunchToMenu();
    StartRun();
    RunSeconds(1);
    Tap("Settings");
    const Vector3 pausedAt = Zombies().at(0)->Position();
    RunSeconds(1);
    EXPECT_EQ(Zombies().at(0)->Position(), pausedAt);
    Tap("Close");
    // Nobody shoots the zombie, so the run is lost by waiting. The menu then holds the same level
    // again, with its one zombie.
    ASSERT_TRUE(RunUntil([] { return Views::IsVisible("Game/Lose"); }, 60));
    GoToMenu();
    ExpectOnlyAFreshLevel(1);

    const Ref<Scene> scene = Levels().CurrentLevelSegment()->GetObject().GetScene();
    EXPECT_EQ(scene->Name(), "test_level");

    StartRun();
    Kill(*Zombies().at(0));
    ASSERT_TRUE(RunUntilWon());
    GoToMenu();

    // The reference reads as empty once its scene is destroyed. The fresh level is now b, which
    // has no zombies.
    EXPECT_FALSE(scene);
    ExpectOnlyAFreshLevel(0);
}

TEST_F(LevelsControllerTest, ANewRequestAtAnyFrameOfALoadLeavesOneLevel) {
    // Two zombies in one segment make a doubled load visible in both counts.
    const std::string segment = Segment(CheckpointAt(0, ZombieAt(0, 9) + "," + ZombieAt(1, 9)));
    DefineCampaign({Level("a", {segment}, 1), SceneLevel(segment)});
    LaunchToMenu();
    auto& levelsSystem = Resolve<ILevelsSystem>();

    for (const bool isScene : {false, true}) {
        // The second request comes 0 to 8 frames after the first, so that it meets the load at
        // different stages.
        for (int frames = 0; frames < 9; ++frames) {
            SCOPED_TRACE(fmt::format("scene {}, after {} frames", isScene, frames));
            levelsSystem.LoadCurrent();
            RunFrames(frames);
            levelsSystem.LoadCurrent();
            ExpectOnlyAFreshLevel(2);
        }
        // Moves on to the scene level for the second pass of the outer loop.
        levelsSystem.IncrementLevelNumber();
    }
}

TEST_F(LevelsControllerTest, ARestartWhileTheNextSegmentLoadsDropsIt) {
    // Only the second segment has a zombie, so a single zombie after the restart would betray a
    // segment that was not dropped.
    DefineCampaign({Level("a", {Segment(CheckpointAt(0)), Segment(CheckpointAt(3, ZombieAt(0, 9)))}, 2)});
    LaunchToMenu();

    for (const int frames : {0, 1, 2, 3, 4, 90}) {
        SCOPED_TRACE(frames);
        StartRun();
        // Completing the only checkpoint of the first segment sets off the loading of the second
        // without waiting for the player.
        Levels().CurrentLevelSegment()->ForceCompleteCheckpoint();
        RunFrames(frames);
        PressRestart();
        ASSERT_TRUE(RunUntilReady());
        ExpectOnlyAFreshLevel(0);
    }
}

TEST_F(LevelsControllerTest, ARestartInTheMiddleOfABatchLeavesNoZombie) {
    Play(CheckpointAt(0, SpawnerAt(12, R"("_maxZombieSpawn": 40, "_spawnZombieCount": 40)")));
    ASSERT_TRUE(RunUntil([] { return Zombies().size() >= 2; }));

    // Without the loading screen's delay, the next zombie is already on its way.
    Levels().LoadCurrentLevel();

    ExpectOnlyAFreshLevel(0);
    // The counter stands at the full 40 again, although zombies of this wave had already been
    // spawned.
    EXPECT_EQ(CurrentCheckpoint().GetZombieCounter().LeftZombies(), 40);
}

TEST_F(LevelsControllerTest, AZombieTypeLeavesMemoryWithTheFirstLevelAfterItThatSpawnsNone) {
    // Each library holds a single template, so it is certain which type a level spawns. The
    // doubled braces are literal ones for fmt.
    for (const std::string name : {"boy", "girl"}) {
        const std::string library = fmt::format(
            R"({{"$type": "ZombieLibrary", "_templates": [{{"Config": "configs/zombies/{}", "Probability": 1}}]}})",
            name);
        Content::Define(fmt::format("configs/test/{}s.json", name), library);
    }
    const auto level = [](const std::string& name, const std::string& library) {
        const std::string spawner = SpawnerAt(
            12, fmt::format(R"("_zombieLibrary": "configs/test/{}", "_maxZombieSpawn": 1, "_spawnZombieCount": 1)",
                            library));
        return Level(name, {Segment(CheckpointAt(0, spawner))}, 1);
    };
    DefineCampaign({level("a", "boys"), level("b", "girls"), level("c", "girls")});
    LaunchToMenu();
    // Plays the level of that number to its win and returns the template behind its zombie's pool.
    // The returned reference does not keep the template alive, which is what the checks below rely
    // on. If no zombie comes or the win does not follow in time, it returns an empty reference and
    // the caller's check fails.
    const auto winWith = [this](int number) -> Ref<GameObject> {
        StartRun();
        if (!RunUntil([] { return !Zombies().empty(); })) return {};
        const Ref<GameObject> original = Pools::FindByInstance(Zombies().front()->GetObject())->GetTemplate();
        Kill(*Zombies().front());
        if (!RunUntil([number] { return Preferences::GetInt("saved_level_num") == number + 1; }, 60)) return {};
        GoToMenu();
        return original;
    };

    const Ref<GameObject> boy = winWith(0);
    // Level b is loaded by now and spawns no boy, but the boy stays until b has ended too.
    ASSERT_TRUE(boy);
    const Ref<GameObject> girl = winWith(1);
    ASSERT_TRUE(girl);
    RunFrames();
    EXPECT_FALSE(boy) << "the level without boys has ended";
    EXPECT_TRUE(girl);
    EXPECT_EQ(winWith(2), girl) << "kept for the next level, which reuses it";
}

TEST_F(LevelsControllerTest, ASegmentThatCannotBeHadIsLogged) {
    Content::Define("scenes/broken.json", R"({"children": [{"NoSuchComponent": {}}]})");
    const std::string segment = Level("a", {Segment(CheckpointAt(0))}, 1);
    // Numbers 0 and 1 can be loaded. The others fail in three ways: an empty reference, a template
    // that is a prop and not a segment, and a scene with an unknown component.
    DefineCampaign({segment, segment, R"("_segments": [{}])",
                    R"("_segments": [{"LevelObjectReference": "props/cone"}])",
                    R"("_levelScene": "broken", )" + segment});
    LaunchToMenu();
    RecordEvents();

    const std::pair<int, std::string> cases[] = {
        {2, "[level_2]  can't be found"}, {3, "[level_3] can't be loaded"}, {4, "[level_4] can't be loaded"}};
    for (const auto& [number, message] : cases) {
        Levels().LoadLevel(number, Resolve<ILevelsSystem>().GetLevelConfig(number));
        RunFrames(10);
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(message)));
    }
    // The level that stood before is taken down, and no "loaded" event follows for one that
    // failed. Each also accepts an empty list.
    EXPECT_THAT(events, testing::Each(HasSubstr("unloaded")));
    EXPECT_THAT(InWorld<LevelSegment>(), IsEmpty());
}

} // namespace
