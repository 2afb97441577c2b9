/*
 * Checks loading scenes in the background by running frames and watching the operation that
 * LoadAsync returns. A load reads a share of its scene in each frame up to HELD_PROGRESS and then
 * waits until allowActivation permits the scene to become visible. DefineStage supplies a scene
 * with enough lights to need several frames, and can make its last light fail.
 */
#include <set>

#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class SceneLoadTest : public EngineTest {
protected:
    /// A scene of that many lights, the last of which may be unreadable.
    static void DefineStage(int lights, bool endsBroken = false) {
        std::string children;
        for (int index = 0; index < lights; ++index) {
            // Only the last light gets the unknown field, so a load meets the fault after all the
            // others have been made.
            const bool isBroken = endsBroken && index == lights - 1;
            children += fmt::format(R"({}{{"Light": {{{}}}}})", index ? ", " : "", isBroken ? R"("_nothing": 1)" : "");
        }
        Content::Define("scenes/stage.json", fmt::format(R"({{"children": [{}]}})", children));
    }
};

TEST_F(SceneLoadTest, AHeldLoadMakesItsSceneOverSeveralFramesOutOfSight) {
    Content::Define("scenes/first.json", "{}");
    Scene& first = Scenes::Load("first");
    DefineStage(40);
    const auto load = Scenes::LoadAsync("stage", ELoadMode::Single);
    load->allowActivation = false;
    std::vector<float> progress{load->progress};
    // The limit of 100 entries ends the loop if the progress gets stuck.
    while (progress.back() < SceneOperation::HELD_PROGRESS && progress.size() < 100) {
        RunFrames();
        progress.push_back(load->progress);
        EXPECT_EQ(&Scenes::Active(), &first);
        // The half-made scene counts as loaded from the start, yet searches do not find its lights
        // and the first scene stays active.
        EXPECT_EQ(Scenes::Loaded().size(), 2u);
        EXPECT_FALSE(Scenes::FindComponent<Light>());
    }
    EXPECT_GE(std::set(progress.begin(), progress.end()).size(), 5u) << "a share of it each frame";
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), SceneOperation::HELD_PROGRESS);

    // Further frames must not finish the load while its activation is held.
    RunFrames(3);
    EXPECT_FALSE(load->isDone);
    load->allowActivation = true;
    RunFrames();
    ASSERT_TRUE(load->isDone && load->scene);
    EXPECT_EQ(&Scenes::Active(), load->scene.Get());
    EXPECT_EQ(Scenes::Loaded().size(), 2u) << "the first one is gone";
    EXPECT_EQ(load->scene->FindComponents<Light>().size(), 40u);
}

TEST_F(SceneLoadTest, AHigherBackgroundPriorityReadsTheSceneInFewerFrames) {
    DefineStage(40);
    const auto framesToRead = [this](EThreadPriority priority) {
        Scenes::SetBackgroundLoadingPriority(priority);
        const auto load = Scenes::LoadAsync("stage", ELoadMode::Additive);
        load->allowActivation = false;
        int frames = 0;
        // Counts the frames spent on reading alone, as activation is held until the count is done.
        for (; load->progress < SceneOperation::HELD_PROGRESS && frames < 100; ++frames) RunFrames();
        load->allowActivation = true;
        RunFrames();
        // Unloaded again, so that each priority starts with the same scenes.
        Scenes::UnloadAsync(*load->scene);
        RunFrames(2);
        return frames;
    };
    EXPECT_EQ(Scenes::BackgroundLoadingPriority(), EThreadPriority::Normal);
    const std::vector frames{framesToRead(EThreadPriority::Low), framesToRead(EThreadPriority::BelowNormal),
                             framesToRead(EThreadPriority::Normal), framesToRead(EThreadPriority::High)};
    // Equal neighbours pass, as the order need not be strict; the next check demands that the
    // lowest priority takes more than twice the frames of the highest.
    EXPECT_TRUE(std::ranges::is_sorted(frames, std::greater{})) << testing::PrintToString(frames);
    EXPECT_GT(frames.front(), 2 * frames.back());
}

TEST_F(SceneLoadTest, ASceneThatFailsPartWayIsReportedAtOnceThoughItsActivationIsHeldAndLeavesNothing) {
    DefineStage(40, true);
    std::vector<std::string> faults;
    Assets::LoadFailed().Add(this, [&faults](const std::string& fault) { faults.push_back(fault); });
    const auto load = Scenes::LoadAsync("stage", ELoadMode::Additive);
    load->allowActivation = false;
    RunFrames(20);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("_nothing")));
    EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr("\"stage\"")));
    // A failed load counts as done without an activation, and has no scene.
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(load->scene);
    EXPECT_EQ(Scenes::Loaded().size(), 1u);
}

// For the sanitizers, which see whether any of the half-made scene is used after it is freed, or never freed.
TEST_F(SceneLoadTest, AnApplicationThatEndsDuringALoadTakesTheHalfMadeSceneWithIt) {
    DefineStage(40);
    Scenes::LoadAsync("stage", ELoadMode::Additive);
    RunFrames(2);
    Restart();
}

} // namespace
} // namespace engine
