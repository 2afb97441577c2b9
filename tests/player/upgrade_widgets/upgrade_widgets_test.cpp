/*
 * Checks what the gun upgrade view draws while a gun is upgraded step by step. Show defines a gun
 * from JSON, builds the upgrades controller over it and hands that to a view spawned on a canvas.
 * Upgrade then buys a step through the controller, and the view has to redraw itself without a
 * word from the test. The tests read back texts, bar fills and the Burst object, along with the
 * grades that the Upgraded event named. Show has to come first in a test, since Upgrade uses the
 * controller it creates.
 */
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "player/upgrade_widgets/ui_grades_progress_gun_upgrade_widget.h"
#include "player/upgrade_widgets/ui_gun_upgrade_info_view.h"
#include "player/upgrade_widgets/ui_upgrades_progress_gun_upgrade_widget.h"
#include "player/upgrades/gun_upgrades_controller.h"
#include "player/upgrades/guns_upgrades_controller.h"
#include "player/weapons/configs/guns_config.h"
#include "player/weapons/configs/weapon_config.h"
#include "support/engine_test.h"

namespace player {
namespace {

using Grade = UIUpgradesProgressGunUpgradeWidget::Grade;

// Two grades of two and three steps, five in all. A step changes just the figures it names, so the
// first raises the damage from 2 to 2.5 and the second touches the magazine and the reload.
constexpr const char* TWO_GRADES = R"([
    {"_configs": [{"_damage": 2.5}, {"_magazineSize": 12, "_reloadingSpeedMult": 2}]},
    {"_configs": [{"_damage": 3}, {"_damage": 4}, {"_damage": 5}]}])";

class UpgradeWidgetsTest : public EngineTest {
protected:
    /// A gun with 2 damage, 10 rounds and a reload of 2 seconds.
    void Show(const std::string& grades, bool isAvailable = true) {
        // The grades are spliced in as raw JSON, so they must form an array. With a default
        // upgrade of -1 the gun starts before its first step.
        Content::Define("configs/fixtures/guns.json", R"({"$type": "GunsConfig", "_configs": [{"_gunId": "AKM",
            "_weaponInfo": {"Reloading": {"ReloadDuration": 2, "EmptyReloadDuration": 2}}, "_bulletConfig": {"_damage": 2},
            "_magazineConfig": {"_magazineSize": 10}, "_reloadingConfig": {"_reloadingSpeedMult": 1},
            "_upgradesConfigs": {"_defaultUpgrade": -1, "_grades": )" +
                                                          grades + "}}]}");
        upgrades.emplace(Assets::Load<GunsConfig>("configs/fixtures/guns"), data);
        view.Construct(*upgrades);
        view.ChangeGun(EWeaponId::AKM, isAvailable);
        view.GetComponentInChildren<UIUpgradesProgressGunUpgradeWidget>()->Upgraded.Add(
            this, [this](Grade grade) { heard.push_back(grade); });
        RunFrames();
    }

    // The result of TryUpgrade is dropped, so a refused step shows up in the expectations that
    // follow. The seconds set how far the widgets' animation has got when the test looks.
    void Upgrade(float seconds = 1.5f) {
        upgrades->GetUpgradeController(EWeaponId::AKM).TryUpgrade("Soft", "test");
        RunSeconds(seconds);
    }

    GameObject& Node(std::string_view path) const { return view.GetTransform().Find(path)->GetObject(); }

    std::string TextOf(std::string_view path) const {
        const Text& text = *Node(path).GetComponent<Text>();
        // A disabled text reads as empty, so a hidden gain and a blank one look alike.
        return text.IsEnabled() ? text.GetText() : "";
    }

    /// "filled/count", as far as the bar is drawn filled.
    std::string ProgressOf(std::string_view widget) const {
        const size_t count = Node(widget).GetComponent<UIBaseProgressGunUpgradeWidget>()->Grades().size();
        const std::string_view bar = widget == "Stars" ? "Row/Fill" : "Bar/Fill";
        const float filled = Node(widget).GetTransform().Find(bar)->GetObject().GetComponent<Image>()->FillAmount();
        // A bar half filled over two grades gives 0.5 * 2, printed as "1/2".
        return fmt::format("{:.2g}/{}", filled * count, count);
    }

    UIGunUpgradeInfoView& view =
        *Spawn(R"({"extends": "ui/kit/canvas", "children": [{"template": "ui/upgrades/info"}]})")
             .GetComponentInChildren<UIGunUpgradeInfoView>();
    // Declared before the controller that is given it, so it is destroyed after that controller.
    GunsUpgradesData data;
    std::optional<GunsUpgradesController> upgrades;
    std::vector<Grade> heard;
};

TEST_F(UpgradeWidgetsTest, FiguresShowTheGunAndOnlyWhatTheNextStepChanges) {
    Show(TWO_GRADES);
    // Damage is shown tenfold: 2 reads as 20, and the 2.5 of the next step as a gain of 5.
    EXPECT_EQ(TextOf("Damage/Value") + TextOf("Damage/Gain"), "20+5");
    EXPECT_EQ(TextOf("Reload/Value") + TextOf("Reload/Gain"), "2s");
    EXPECT_EQ(TextOf("Magazine/Value") + TextOf("Magazine/Gain"), "10");
    Upgrade();
    EXPECT_EQ(TextOf("Damage/Value") + TextOf("Damage/Gain"), "25");
    // Twice the reload speed turns 2 seconds into 1, hence the gain of -1s.
    EXPECT_EQ(TextOf("Reload/Value") + TextOf("Reload/Gain"), "2s-1s");
    EXPECT_EQ(TextOf("Magazine/Value") + TextOf("Magazine/Gain"), "10+2");
}

TEST_F(UpgradeWidgetsTest, TheLastStepOfAGradeEarnsAStarAndEmptiesTheBar) {
    Show(TWO_GRADES);
    EXPECT_EQ(ProgressOf("Stars") + " " + ProgressOf("Steps"), "0/2 0/2");
    Upgrade(0.4f);
    EXPECT_FALSE(Node("Burst").IsActiveSelf());
    EXPECT_EQ(ProgressOf("Stars") + " " + ProgressOf("Steps"), "0/2 1/2");
    Upgrade(0.4f);
    EXPECT_TRUE(Node("Burst").IsActiveSelf());
    RunSeconds(2);
    EXPECT_FALSE(Node("Burst").IsActiveSelf());
    // Both steps of the first grade are bought, so one star of two is full and the bar starts
    // again over the second grade's three steps.
    EXPECT_EQ(ProgressOf("Stars") + " " + ProgressOf("Steps"), "1/2 0/3");
    EXPECT_THAT(heard, testing::ElementsAre(Grade::Current, Grade::Next));

    for (int step = 0; step < 3; ++step) Upgrade();
    // No grade follows the last one, so the bar stays full instead of emptying.
    EXPECT_EQ(ProgressOf("Stars") + " " + ProgressOf("Steps"), "2/2 3/3");
    EXPECT_EQ(TextOf("Damage/Gain"), "");
}

TEST_F(UpgradeWidgetsTest, ALockedGunShowsNoGainsAndADroppedOneIsNotFollowed) {
    Show(TWO_GRADES, false);
    EXPECT_EQ(TextOf("Damage/Value") + TextOf("Damage/Gain"), "20");
    // The step below is still bought for the AKM, but a view that shows NONE must not move from 20
    // to 25.
    view.ChangeGun(EWeaponId::NONE, true);
    Upgrade();
    EXPECT_EQ(TextOf("Damage/Value"), "20");
}

TEST_F(UpgradeWidgetsTest, AGunWithoutGradesShowsNoProgress) {
    Show("[]");
    EXPECT_EQ(ProgressOf("Stars") + " " + ProgressOf("Steps"), "0/0 0/0");
}

} // namespace
} // namespace player
