/*
 * Checks the loader that brings in a scene over several frames and lets routines hold it up at two
 * points: before the scene is activated and before the load counts as finished. The outcome is
 * heard through the Loaded and LoadFailed events, which the fixture records. One load runs at a
 * time, and the thread priority raised for it is put back when it ends.
 */
#include "foundation/loading/smooth_scene_loader.h"

#include "engine/scene/scene.h"
#include "foundation/routines/routines_runner.h"
#include "support/engine_test.h"

using namespace foundation;

namespace {

// The flag is passed by pointer so that the routine sees later changes to it. The flag must
// therefore outlive the routine.
Routine Until(const bool* isOver) {
    co_await WaitUntil([isOver] { return *isOver; });
}

} // namespace

class SmoothSceneLoaderTest : public EngineTest {
protected:
    SmoothSceneLoaderTest() {
        Content::Define("scenes/game.json", R"({"children": [{"name": "Level"}]})");
        loader.Loaded.Add(this, [this](int index) { loaded.push_back(index); });
        loader.LoadFailed.Add(this, [this](int index, const std::string& fault) {
            failed.push_back(index);
            faults.push_back(fault);
        });
    }

    SmoothSceneLoader loader{GameObject::Create("Host").AddComponent<ProjectRoutinesRunner>()};
    std::vector<int> loaded;
    std::vector<int> failed;
    std::vector<std::string> faults;
};

TEST_F(SmoothSceneLoaderTest, WaitersHoldTheActivationAndTheEnd) {
    bool mayActivate = false;
    bool isReady = false;
    // Slot 0 of these two is left empty. An empty slot holds nothing up, so only mayActivate
    // decides.
    SmoothSceneLoader::Waiters before(2);
    SmoothSceneLoader::Waiters after(1);
    before[1] = Until(&mayActivate);
    after[0] = Until(&isReady);
    // A value other than the default shows below that the earlier priority is restored and not
    // just reset to Normal.
    Scenes::SetBackgroundLoadingPriority(EThreadPriority::BelowNormal);
    loader.LoadScene(1, std::move(before), std::move(after));
    // A second load is refused with an error, not queued. The first goes on undisturbed.
    loader.LoadScene(0, {}, {});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("[SmoothSceneLoader] Other scene already in loading progress"));

    RunFrames(10);
    EXPECT_FALSE(Scenes::Find(1));
    EXPECT_FLOAT_EQ(loader.Progress(), 1.0f / 3);
    mayActivate = true;
    RunFrames(10);
    EXPECT_EQ(loader.GetActiveSceneBuildIndex(), 1);
    // The scene is active, but the last third of the progress and the Loaded event wait for the
    // second group of routines.
    EXPECT_FLOAT_EQ(loader.Progress(), 2.0f / 3);
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(Scenes::BackgroundLoadingPriority(), EThreadPriority::High) << "raised until the last waiter ends";
    isReady = true;
    RunFrames();
    EXPECT_EQ(loader.Progress(), 1);
    EXPECT_THAT(loaded, testing::ElementsAre(1));
    EXPECT_EQ(Scenes::BackgroundLoadingPriority(), EThreadPriority::BelowNormal);
}

TEST_F(SmoothSceneLoaderTest, AMissingOrBrokenSceneFailsAndLeavesItIdle) {
    Content::Define("scenes/game.json", R"({"NoSuchComponent": {}})");
    // No frame runs between the two calls, so the failure of scene 7 must leave the loader free at
    // once for scene 1 to be accepted.
    loader.LoadScene(7, {}, {});
    loader.LoadScene(1, {}, {});
    RunFrames(10);
    EXPECT_THAT(failed, testing::ElementsAre(7, 1));
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(Scenes::BackgroundLoadingPriority(), EThreadPriority::Normal);
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(SmoothSceneLoaderTest, AFileThatFailsToLoadWhileTheSceneIsMadeFailsTheLoad) {
    // The callback does nothing because only the failure of the file matters here.
    const auto loadMissing = [] {
        Assets::LoadAsync(AssetRef<GameObject>{"no/such"}, Callback<Ref<GameObject>>::Unowned([](Ref<GameObject>) {}));
    };
    bool isReady = false;
    SmoothSceneLoader::Waiters after(1);
    after[0] = Until(&isReady);
    loader.LoadScene(1, {}, std::move(after));
    RunFrames(10);
    // The scene is held open by its waiter at this point. A file that fails now counts against the
    // load, although this test asked for it and not the scene.
    loadMissing();
    RunFrames();
    isReady = true;
    RunFrames();
    EXPECT_THAT(failed, testing::ElementsAre(1));
    // The fault names the file that failed, not the scene.
    EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr("templates/no/such.json")));
    EXPECT_TRUE(loaded.empty());
    TakeErrors();

    // Once a load has ended, a failing file is no longer its concern.
    loader.LoadScene(1, {}, {});
    RunFrames(10);
    loadMissing();
    RunFrames();
    EXPECT_THAT(loaded, testing::ElementsAre(1));
    // The one failure is still that of the first load.
    EXPECT_THAT(failed, testing::SizeIs(1));
    TakeErrors();
}
