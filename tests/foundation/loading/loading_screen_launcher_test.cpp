/*
 * Checks the progress reported while the launch waits for consent, for remote values, for the
 * scene and for the game. The two fake providers hold the launch until the test flips their flags,
 * and frames are run after each flip. The loader's reports are collected in one list and examined
 * at the end.
 */
#include "foundation/loading/loading_screen_launcher.h"

#include "engine/scene/scene.h"
#include "foundation/loading/ui_scene_loading_view.h"
#include "foundation/routines/routines_runner.h"
#include "game/flow/game_level_loader_controller.h"
#include "services/consent/consent_provider.h"
#include "services/remote_configs/remote_configs_provider.h"
#include "support/engine_test.h"

using namespace foundation;

namespace {

// Asks the launch to wait and gives no decision until the test sets isDecided. The other answers
// keep any dialog out of the way.
class PendingConsent final : public services::IConsentProvider {
public:
    bool isDecided = false;

    bool IsInitialized() const override { return true; }
    bool IsNecessaryToWait() const override { return true; }
    bool IsGdprSupported() const override { return false; }
    bool IsConsentSupported() const override { return false; }
    bool HasUserConsentDecision() const override { return isDecided; }
    bool HasUserConsent() const override { return isDecided; }
    void RunInitialization() override {}
    void ShowGdprForExistsUser() override {}
    void ShowConsentForExistsUser() override {}
};

// Holds the launch in the same way, until isReady is set.
class PendingRemoteConfigs final : public services::IRemoteConfigsProvider {
public:
    bool isReady = false;

    bool IsNecessaryToWait() const override { return true; }
    bool IsReadyToUse() const override { return isReady; }
    void ClearSaved() override {}
    void Reload(Callback<bool>) override {}
    void LogState(services::EStoragesState) const override {}
};

class LoadingScreenLauncherTest : public EngineTest {
protected:
    LoadingScreenLauncherTest() {
        Content::Define("scenes/game.json", R"({"children": [{"name": "Level"}]})");
        loader.ProgressChanged.Add(this, [this](float progress) { reports.push_back(progress); });
    }

    // The members are built in this order: the loader takes the runner, so the runner must come
    // first. All of them exist by the time the constructor body subscribes to the loader.
    ProjectRoutinesRunner& runner = GameObject::Create("Host").AddComponent<ProjectRoutinesRunner>();
    SmoothSceneLoader loader{runner};
    PendingConsent consent;
    PendingRemoteConfigs remoteConfigs;
    std::vector<float> reports;
};

TEST_F(LoadingScreenLauncherTest, TheLaunchReportsConsentRemoteValuesTheSceneAndTheGameInEqualSteps) {
    UISceneLoadingView& view = *Spawn(R"({"extends": "ui/scene_loading"})").GetComponent<UISceneLoadingView>();
    LoadingScreenLauncher launcher(view, {}, loader, runner, consent, remoteConfigs);
    launcher.Initialize();
    // Consent is still open, so whatever is reported in these frames must be 0.
    RunFrames(10);
    consent.isDecided = true;
    RunFrames(3);
    remoteConfigs.isReady = true;
    RunFrames(10);
    ASSERT_TRUE(Scenes::Find(1));
    // The bar is the launcher's to move while the first level is readied; the loader only waits.
    const size_t beforeReady = reports.size();
    RunFrames(10);
    EXPECT_EQ(reports.size(), beforeReady);
    // This flag is static and outlives the test. It is cleared again below so that later tests do
    // not find the game ready.
    game::GameLevelLoaderController::SetGameReady(true);
    RunFrames(3);
    launcher.Dispose();
    game::GameLevelLoaderController::SetGameReady(false);

    // The first report of one third marks the end of the wait for consent. The exact comparison
    // needs the same division of floats on both sides.
    const auto third = reports.begin() + std::distance(reports.begin(), std::ranges::find(reports, 1.0f / 3));
    ASSERT_NE(third, reports.end());
    EXPECT_TRUE(std::all_of(reports.begin(), third, [](float each) { return each == 0; }));
    // Two reports are skipped at the front and three at the back, so with fewer than five the
    // range taken below would end before it begins.
    ASSERT_GE(reports.end() - third, 5);
    EXPECT_FLOAT_EQ(third[1], 2.0f / 3);
    const std::vector<float> activating(third + 2, reports.end() - 3);
    EXPECT_FALSE(activating.empty());
    // Reports do not only rise: 2/3 is followed by 0.6 while the scene is activated, and 2/3 comes
    // again once that is over.
    for (const float each : activating) EXPECT_FLOAT_EQ(each, 0.6f);
    EXPECT_THAT(std::vector(reports.end() - 3, reports.end()), testing::ElementsAre(2.0f / 3, 1, 1));
}

} // namespace
