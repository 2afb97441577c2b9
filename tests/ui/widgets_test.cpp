/*
 * Tests small widgets and pieces of level dressing on their own, without starting a level. Objects
 * are spawned from JSON templates or configs are built directly, time is advanced by seconds or
 * frames, and the result is read from a text, a material or a pool count. Several checks come in
 * pairs, just before and just after a moment, to pin down how long something lives.
 */
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/pools.h"
#include "engine/ui/text/text.h"
#include "support/engine_test.h"
#include "ui/damage_numbers/damage_value_view_config.h"
#include "ui/damage_numbers/damage_values_behavior_config.h"
#include "ui/menu/ui_game_menu_stats_queue.h"
#include "ui/menu/ui_upgrade_stat_text_view.h"
#include "ui/menu/ui_upgrade_stat_text_views_pool.h"

using namespace ui;
using testing::ElementsAre;

namespace {

using WidgetsTest = EngineTest;
using DressingTest = EngineTest;

TEST_F(WidgetsTest, AnUpgradeIsDescribedByWhatItChanged) {
    // Damage is shown times ten, so 0.5 reads +5; reload is cut to one decimal, so -0.25 reads
    // -0.2s.
    EXPECT_THAT(UIGameMenuStatsQueue::DescribeChanges(0.5f, -0.25f, 2),
                ElementsAre("+5 DAMAGE", "-0.2s RELOAD", "+2 AMMO"));
    // Changes of zero get no line. One too small to show still does, and keeps its sign: -0.01
    // reads -0s.
    EXPECT_THAT(UIGameMenuStatsQueue::DescribeChanges(0, -0.01f, 0), ElementsAre("-0s RELOAD"));
}

TEST_F(WidgetsTest, AStatTextThatIsReusedGetsItsWholeTime) {
    UIUpgradeStatTextView& original =
        *DefineTemplate("stat", R"({"extends": "ui/menu/stat_text", "UIUpgradeStatTextView": {"_moveUpDuration": 1}})")
             .GetComponent<UIUpgradeStatTextView>();
    UIUpgradeStatTextViewsPool texts(original);
    Transform& parent = Spawn(R"({"extends": "ui/kit/canvas"})").GetTransform();
    Pool& pool = Pools::For(original.GetObject());

    texts.Spawn("first", parent);
    RunSeconds(0.6f);
    // Sends the first text back at 0.6 of its 1 second, so the second one reuses an object whose
    // rise was broken off.
    texts.DespawnAllActiveObjects();
    texts.Spawn("second", parent);
    RunSeconds(0.6f);
    // It is now 1.2 seconds since the first text began but only 0.6 since the second. A timer left
    // over from the first would have removed it already.
    EXPECT_EQ(pool.SpawnedCount(), 1);
    RunSeconds(0.6f);
    EXPECT_EQ(pool.SpawnedCount(), 0);
}

TEST_F(WidgetsTest, AStatTextFadesFromTheStartOfItsRise) {
    UIUpgradeStatTextView& original =
        *DefineTemplate("stat", R"({"extends": "ui/menu/stat_text", "UIUpgradeStatTextView": {"_moveUpDuration": 1}})")
             .GetComponent<UIUpgradeStatTextView>();
    UIUpgradeStatTextViewsPool texts(original);
    Transform& parent = Spawn(R"({"extends": "ui/kit/canvas"})").GetTransform();
    texts.Spawn("+5 DAMAGE", parent);
    RunSeconds(0.5f);
    // Halfway, the fade of the tweens' usual ease has taken three quarters of the text away.
    EXPECT_NEAR(parent.GetObject().GetComponentInChildren<Text>()->GetColor().a, 0.25f, 0.05f);
}

TEST_F(WidgetsTest, ATextIsColouredByTheSignOfItsNumber) {
    Text& text = *Spawn(R"({"Text": {}, "UINumberTextColoring": {}})").GetComponent<Text>();
    // A minus decides wherever it stands, even without a digit after it; a text without one, such
    // as zero or plain words, gets the positive colour.
    const std::pair<const char*, bool> cases[]{{"+50$", true}, {"-0.2s RELOAD", false}, {"0", true},
                                               {"-", false},   {"none", true},          {"you have -1,200", false}};
    for (const auto& [shown, isPositive] : cases) {
        text.SetText(shown);
        EXPECT_EQ(text.GetColor().g == 1, isPositive) << shown;
    }
}

TEST_F(WidgetsTest, EveryDamageMultiplierHasALook) {
    const DamageValueViewConfig config;
    // A multiplier of 9 is expected to look like 1.5 and 2, so large values end on the last size
    // instead of finding none.
    const std::pair<float, float> sizes[]{{0.5f, 0.8f}, {1, 1}, {1.5f, 1.2f}, {2, 1.2f}, {9, 1.2f}};
    for (const auto& [multiplier, size] : sizes)
        EXPECT_EQ(config.GetDamageMultiplierViewData(multiplier).FontSizeMultiplier, size) << multiplier;

    // With no entries to choose from, the lookup still has to return usable data, in white.
    Content::Define("configs/empty.json", R"({"$type": "DamageValueViewConfig", "_damageMultipliersConfigs": []})");
    EXPECT_EQ(Assets::Load<DamageValueViewConfig>("configs/empty").GetDamageMultiplierViewData(2).Color, Color::White);
}

TEST_F(WidgetsTest, NumbersDriftByThePatternFromItsSecondStep) {
    DamageValuesBehaviorConfig config;
    // Every call moves the pattern on by one step, so the results depend on how many calls came
    // before.
    for (const float drift : {0, 50, -50, 0}) EXPECT_EQ(config.GetDeltaPosition().x, drift);
}

TEST_F(DressingTest, ABloodPoolSpreadsFadesAndRemovesItself) {
    const Ref<Renderer> pool = Spawn(R"({"extends": "dressing/blood_pool"})").GetComponentInChildren<Renderer>();
    RunSeconds(45, 0.1f);
    EXPECT_NEAR(pool->SharedMaterial()->GetFloat("_MeshScale"), 81, 1);
    RunSeconds(380, 0.1f);
    // The pool is still there after 425 seconds and gone after 445, which brackets its lifetime.
    // The reference turns false once the object is destroyed.
    EXPECT_TRUE(pool);
    RunSeconds(20, 0.1f);
    EXPECT_FALSE(pool);
}

TEST_F(DressingTest, ADripRunsByFramesThenDriesAndRemovesItsParent) {
    // Refers to the root and not to the renderer below it, because it is the parent that has to
    // disappear.
    const Ref<GameObject> drip = Spawn(R"({"extends": "dressing/wall_drip"})");
    // The run down the wall is counted in frames, so it is advanced by frames; the drying that
    // follows is timed and can take coarse steps of 0.1.
    RunFrames(92);
    EXPECT_NEAR(drip->GetComponentInChildren<Renderer>()->SharedMaterial()->GetFloat("_YOffset"), -0.05f, 0.001f);
    RunSeconds(99, 0.1f);
    EXPECT_TRUE(drip);
    RunSeconds(5, 0.1f);
    EXPECT_FALSE(drip);
}

} // namespace
