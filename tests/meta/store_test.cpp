/*
 * Drives the store, its tabs and its tutorial through the running game. A test launches at a level
 * with a balance, works the interface by name or by raw taps, then reads the outcome from the
 * resolved services and from what is visible. Press goes by an object's name, while Touch feeds a
 * tap at a screen point and leaves it to whatever lies on top there, which is how the tutorial's
 * overlay is put to the test. The launch has to come first, and the store has to be open before
 * its items can be looked up.
 */
#include "meta/store/store.h"
#include "engine/assets/content.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "meta/meta_test.h"
#include "meta/store/ui_store_item.h"
#include "meta/tutorial/tutorial_system.h"
#include "meta/tutorial_views/ui_tutorial_highlight_element.h"
#include "player/upgrades/guns_upgrades_controller.h"
#include "player/weapons/weapon_id.h"

namespace meta {
namespace {

class StoreTest : public MetaTest {
protected:
    // Looks only among the items under the visible "Items", so the store must be open on a tab
    // that lists the skin. A skin that is not there throws instead of giving a null object.
    static GameObject& ItemOf(std::string_view skinId) {
        for (const auto& item : Inspector::FindVisible("Items")->GetComponentsInChildren<UIStoreItem>()) {
            if (item->GetSkinData().Skin->Id() == skinId) return item->GetObject();
        }
        throw std::logic_error("not listed");
    }

    /// Whatever lies in front of it.
    void Touch(const GameObject& object, float settle = 0.6f) {
        // The object must have a screen point, as the result is dereferenced unchecked. The wait
        // afterwards gives the interface time to react; a caller that needs a quick second tap
        // passes a shorter one.
        Input::FeedTap(*Inspector::ScreenPointOf(object));
        RunSeconds(settle);
    }

    void Touch(std::string_view name) { Touch(*Inspector::FindVisible(name)); }

    /// Whether the tutorial's overlay is open over that object, and nowhere else.
    static bool IsOnlyHoleOver(const GameObject& object) {
        const GameObject* holes = Inspector::FindVisible("Holes");
        if (!holes) return false;
        const auto open = holes->GetComponentsInChildren<UISyncRectTransforms>();
        const Vector2 centre = object.GetComponent<RectTransform>()->WorldBounds().Center();
        // The count is tested first, which also keeps open[0] from being read when there is no
        // hole. A hole matches when its centre is less than one unit from the object's.
        return open.size() == 1 &&
               Math::Distance(open[0]->GetComponent<RectTransform>()->WorldBounds().Center(), centre) < 1;
    }
    static bool IsOnlyHoleOver(std::string_view name) { return IsOnlyHoleOver(*Inspector::FindVisible(name)); }

    void OpenStoreOn(std::string_view skinId) {
        Press("Store");
        Touch(ItemOf(skinId));
    }

    player::GunUpgradesController& Mp5() {
        return Resolve<player::GunsUpgradesController>().GetUpgradeController(player::EWeaponId::MP5);
    }

    // Index 0 is the unlock and index 1 the first upgrade, so a gun taken to index 1 has cost the
    // sum of both prices.
    float PriceOfStep(int index) { return static_cast<float>(Mp5().GetUpgrade(index)->Price()); }
    bool IsTutorialActive() { return Resolve<TutorialSystem>().IsTutorialActive(); }

    void LaunchPastTheTutorial(float money) {
        // Written before the launch, so the game comes up with the unlock tutorial already
        // finished and no overlay over the store.
        Preferences::SetInt("tutorial_WEAPON_UNLOCK_finished", 1);
        LaunchAt(2, money);
    }

    /// `steps` are the unlock and the upgrades.
    void LaunchWithMp5Steps(const std::string& steps, float money) {
        // Defined before the launch, so the game finds these steps when it loads the gun. The text
        // is spliced into a JSON array: it must be comma-separated objects without the brackets.
        Content::Define("configs/guns/mp5.json", R"({"extends": "configs/guns/m1911", "_gunId": "MP5",
                        "_upgradesConfigs": {"_grades": [{"_configs": [)" +
                                                     steps + "]}]}}");
        LaunchPastTheTutorial(money);
        OpenStoreOn("MP5");
    }

    void WinLevel() {
        StartRun();
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(PlayUntil([] { return Views::IsVisible("Game/Win"); }));
        RunSeconds(2);
    }

    std::string SelectedId() { return Resolve<Store>().SelectedSkin()->Id(); }

    /// The tutorial looks at the balance as the menu comes up.
    void ReturnToMenuAtTheTutorialsLevel(float money) {
        LaunchAt(2, money);
        Press("Store");
        Press("Close");
    }
};

TEST_F(StoreTest, ADoubleTapUnlocksOnceAndALaterTapUpgrades) {
    LaunchPastTheTutorial(5000);
    EXPECT_TRUE(Inspector::FindVisible("Store/Badge"));
    OpenStoreOn("MP5");
    const GameObject& button = *Inspector::FindVisible("Unlock");
    // Taken before the first tap, so the second one lands on the same spot whatever has become of
    // the button by then.
    const Vector2 point = *Inspector::ScreenPointOf(button);
    Touch(button, 0.1f);
    Input::FeedTap(point);
    RunSeconds(1);
    EXPECT_TRUE(Resolve<SkinState>().IsCurrent(SkinOf("MP5")));
    // One price is gone: the second tap has neither paid for the unlock again nor bought the first
    // upgrade.
    EXPECT_EQ(Money().Amount(), 5000 - PriceOfStep(0));

    Press("Upgrade");
    EXPECT_EQ(Mp5().CurrentUpgradeIndex(), 1);
    EXPECT_EQ(Money().Amount(), 5000 - PriceOfStep(0) - PriceOfStep(1));

    Touch(ItemOf("M1911"));
    EXPECT_TRUE(Resolve<SkinState>().IsCurrent(SkinOf("M1911")));
    Press("Close");
    EXPECT_FALSE(Inspector::FindVisible("Store/Badge"));
    EXPECT_FALSE(Resolve<Store>().SelectedSkin());
}

TEST_F(StoreTest, AnUpgradeShowsTheGunsNewStepAtOnce) {
    LaunchPastTheTutorial(5000);
    OpenStoreOn("MP5");
    Press("Unlock");
    const Slider& steps = *Inspector::FindVisible("Deal/Bar")->GetComponent<Slider>();
    const float before = steps.Value();
    Inspector::Tap("Upgrade");
    // The first reading comes after two frames and must still hold two seconds later, so a bar
    // that slides gradually to its new value would fail.
    RunFrames(2);
    const float shown = steps.Value();
    RunSeconds(2);
    EXPECT_NE(shown, before);
    EXPECT_EQ(steps.Value(), shown);
}

TEST_F(StoreTest, ABalanceTooLargeToPayAPriceExactlyBuysNothing) {
    // The gun's 150 would take nothing from the first, and 152 from the second.
    for (const float money : {5e9f, 1e8f}) {
        LaunchPastTheTutorial(money);
        OpenStoreOn("MP5");
        // Floats near 5e9 lie 512 apart, so 5e9 - 150 rounds back to 5e9. Near 1e8 they lie 8
        // apart, and the closest value to 1e8 - 150 is 1e8 - 152.
        Press("Unlock");
        EXPECT_FALSE(Owns("MP5")) << money;
        EXPECT_EQ(Money().Amount(), money);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("exactly, so nothing is bought")));
        Restart();
    }
}

TEST_F(StoreTest, RunningShortOffersAVideoAndLeavesTheStoreOpen) {
    LaunchPastTheTutorial(10);
    OpenStoreOn("MP5");
    Press("Unlock");
    ASSERT_TRUE(Views::IsVisible("Offer/ShortOfCash"));
    Press("Close");
    ASSERT_TRUE(Views::IsVisible("Game/Store"));
    EXPECT_FALSE(Owns("MP5"));

    // The refused purchase can be tried again. The video only adds to the balance, so the gun
    // still takes another press once the offer has closed.
    Press("Unlock");
    WatchVideo();
    ASSERT_TRUE(RunUntil([] { return !Views::IsVisible("Offer/ShortOfCash"); }));
    RunSeconds(0.5f);
    Press("Unlock");
    EXPECT_TRUE(Owns("MP5"));
}

TEST_F(StoreTest, VideosUnlockAndUpgradeUpToTheLastStep) {
    // The balance of 69 is one short of the 70 for the first upgrade, so that step can only come
    // from a video. The last step is free but has no video, and the balance must end at 69.
    LaunchWithMp5Steps(
        R"({"_price": 0, "_availableByAds": true}, {"_price": 70, "_availableByAds": true}, {"_price": 0})", 69);
    EXPECT_FALSE(Inspector::FindVisible("Unlock"));
    WatchVideo();
    EXPECT_TRUE(Owns("MP5") && Resolve<SkinState>().IsCurrent(SkinOf("MP5")));

    EXPECT_FALSE(Inspector::FindVisible("Upgrade"));
    RunSeconds(1);
    WatchVideo();
    EXPECT_EQ(Mp5().CurrentUpgradeIndex(), 1);

    EXPECT_TRUE(IsShown("0$"));
    Press("Upgrade");
    EXPECT_TRUE(IsShown("MAX LEVEL"));
    EXPECT_EQ(Money().Amount(), 69);
}

TEST_F(StoreTest, AFreeGunDoesNotKeepThePriceOfTheOneShownBefore) {
    // The panel is filled for the gun the store opens on and then for the MP5, so a label skipped
    // for a zero price would still show the earlier figure.
    LaunchWithMp5Steps(R"({"_price": 0}, {"_price": 70})", 0);
    EXPECT_TRUE(IsShown("0$"));
    Press("Unlock");
    EXPECT_TRUE(Owns("MP5"));
}

TEST_F(StoreTest, APanelThatWasDisabledOffersNothingUntilItIsGivenAGun) {
    LaunchPastTheTutorial(5000);
    Press("Store");
    ASSERT_TRUE(Inspector::FindVisible("Upgrade"));
    GameObject& panel = *Inspector::FindVisible("Deal");
    // Switching the panel off and on drops the gun it was showing. No gun is selected afterwards,
    // so the button has to stay hidden.
    panel.SetActive(false);
    panel.SetActive(true);
    RunFrames();
    EXPECT_FALSE(Inspector::FindVisible("Upgrade"));
}

TEST_F(StoreTest, TheSniperTabIsLockedUntilItsFirstLevel) {
    LaunchPastTheTutorial(0);
    Press("Store");
    EXPECT_TRUE(IsShown("LEVEL 4"));
    Press("SniperTab");
    EXPECT_EQ(SelectedId(), "M1911");
}

TEST_F(StoreTest, ASniperLevelOpensItsOwnTabWhereRiflesAreSold) {
    LaunchAt(15, 100000);
    Press("Store");
    EXPECT_EQ(SelectedId(), "HUNTING_RIFLE");
    // Inactive texts are included, so a level label that is merely hidden does not count as
    // absent.
    for (const Ref<Text>& text : ItemOf("HUNTING_RIFLE").GetComponentsInChildren<Text>(EInactive::Include))
        EXPECT_FALSE(text->GetText().starts_with("LVL"));
    Touch(ItemOf("M1A"));
    Press("Unlock");
    Press("AssaultTab");
    EXPECT_EQ(SelectedId(), "M1911");
    Press("SniperTab");
    // The tab comes back on the rifle unlocked above, not on the one it first opened with.
    EXPECT_EQ(SelectedId(), "M1A");
}

TEST_F(StoreTest, EveryIconIsGivenBackAfterItemsWereReusedWhileLoading) {
    LaunchPastTheTutorial(0);
    const Sprite& icon = Assets::Load<Sprite>("textures/guns/revolver.png");
    // Read after the test's own load, which is therefore part of the baseline.
    const int before = Assets::LoadCount(icon);
    Press("Store");
    // The skins alternate between the two tabs with no frame run in between, so items are refilled
    // while earlier icons may still be loading. One extra load must remain in the end, however
    // often an item was reused.
    for (const char* skinId : {"HUNTING_RIFLE", "MP5", "HUNTING_RIFLE", "MP5"})
        Resolve<Store>().SelectSkin(SkinOf(skinId));
    RunSeconds(1);
    EXPECT_EQ(Assets::LoadCount(icon), before + 1);
    Press("Close");
    RunSeconds(11, 0.1f);
    EXPECT_EQ(Assets::LoadCount(icon), before);
}

TEST_F(StoreTest, TheTutorialLeadsThroughTheFirstUnlockAndLetsNothingElseThrough) {
    ReturnToMenuAtTheTutorialsLevel(1000);
    ASSERT_TRUE(IsTutorialActive());
    EXPECT_TRUE(IsOnlyHoleOver("Store"));
    // A raw tap on the covered button must be swallowed by the overlay, so no run starts.
    Touch("Start");
    EXPECT_FALSE(GameProbe::IsRunActive());
    // A tap by name goes where a finger's would: through the overlay to the step's button, and nowhere else.
    EXPECT_THROW(Inspector::Tap("Start"), std::runtime_error);
    Press("Store");
    // The store's items come after the step that points at one of them has begun.
    EXPECT_TRUE(IsOnlyHoleOver(ItemOf("MP5")));
    // Neither button is the current step's, so both taps must be lost: the balance stays at 1000
    // and the store stays open for the next one.
    Touch("Upgrade");
    Touch("Close");
    EXPECT_EQ(Money().Amount(), 1000);
    Touch(ItemOf("MP5"));
    EXPECT_TRUE(IsOnlyHoleOver("Unlock"));
    Touch("Unlock");
    EXPECT_TRUE(Owns("MP5"));
    EXPECT_TRUE(IsOnlyHoleOver("Close"));
    Touch("Close");
    EXPECT_TRUE(Resolve<TutorialSystem>().IsTutorialFinished(ETutorialId::WEAPON_UNLOCK));
    EXPECT_FALSE(Inspector::FindVisible("Holes"));
    EXPECT_TRUE(GameProbe::IsInMenu());
}

TEST_F(StoreTest, TwoWinsFillTheBoxAndStartTheTutorialThoughTheFirstWasSpent) {
    LaunchAt(0);
    WinLevel();
    EXPECT_TRUE(IsShown("50%"));
    GoToMenu();
    RunSeconds(1.5f);
    Money().TryEarn(1000);
    Press("Upgrade");
    // With the earlier money spent and the balance emptied, only what the second win pays can let
    // the tutorial start.
    Money().Set(0, true);
    WinLevel();
    EXPECT_TRUE(IsShown("UNLOCKED:"));
    Press("Continue");
    EXPECT_TRUE(RunUntil([this] { return IsTutorialActive(); }));
}

TEST_F(StoreTest, TheTutorialDoesNotStartForAPlayerWhoCouldNotFinishIt) {
    // A balance of 10 does not cover the gun's price, so the unlock step could not be completed.
    ReturnToMenuAtTheTutorialsLevel(10);
    EXPECT_FALSE(IsTutorialActive());
}

} // namespace
} // namespace meta
