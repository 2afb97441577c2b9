/*
 * Drives the offers of the menu as a player would, by button names, and checks what is paid out,
 * which buttons stay and whether the menu is usable afterwards. Most tests launch at a level where
 * the weapon offer is up, buy its bundle and let time run until the payment has gone through.
 * Settings that the launch should see, such as the remote config and the purchase catalog, are
 * changed before LaunchAt; the deferred payment is set between the launch and the purchase.
 */
#include "engine/core/format.h"
#include "engine/ui/canvas/canvas_group.h"
#include "meta/bundles/ui_iap_weapon_offer_view.h"
#include "meta/bundles/ui_skins_payout_widget.h"
#include "meta/meta_test.h"
#include "meta/offer_views/ui_weapon_rent_offer_view.h"
#include "meta/offers/offers_flow_controller.h"
#include "meta/skins/weapon_skin.h"
#include "services/purchases/iap_payouts_wrapper.h"
#include "services/purchases/iap_rewards_controller.h"

namespace meta {
namespace {

class OffersTest : public MetaTest {
protected:
    // At this level the tests find both the weapon and the bundle offer, while at level 3 the
    // weapon offer is still absent.
    static constexpr int ALL_OFFERS_LEVEL = 12;

    // The answer is taken before the last 1.5 seconds, which let the button settle. It says that
    // the button came, not that it is still there.
    [[nodiscard]] bool WaitForButton(std::string_view name) {
        const bool hasCome = RunUntil([=] { return Inspector::FindVisible(name) != nullptr; }, 40);
        RunSeconds(1.5f);
        return hasCome;
    }

    // Returns 0.6 seconds after Accept is tapped, so the caller must run on until the payment is
    // through.
    void BuyWeaponBundle() {
        Press("WeaponOffer/Open");
        Press("Buy");
        Press("Accept");
    }

    // Needs a visible Start button, as the result of the search is used unchecked. An alpha of 1
    // shows that the menu has not been left faded out.
    static float StartButtonAlpha() { return Inspector::FindVisible("Start")->GetComponent<CanvasGroup>()->Alpha(); }
};

TEST_F(OffersTest, TheSoftOfferPaysOnceAndReturnsAfterItsInterval) {
    // The launch sets the money to 0, so an amount above 0 later on can only have come after it.
    LaunchAt(3);
    EXPECT_FALSE(Inspector::FindVisible("WeaponOffer/Open"));
    ASSERT_TRUE(WaitForButton("SoftOffer/Open"));
    Press("SoftOffer/Open");
    WatchVideo();
    RunSeconds(2);
    EXPECT_TRUE(IsShown(fmt::format("{}", Money().Amount())));
    EXPECT_GT(Money().Amount(), 0);
    EXPECT_TRUE(GameProbe::IsInMenu());
    EXPECT_FALSE(Inspector::FindVisible("SoftOffer/Open"));

    ASSERT_TRUE(WaitForButton("SoftOffer/Open"));
    // Time runs on with the button already back, to show that a further interval does not add a
    // second one beside it.
    RunSeconds(40, 0.1f);
    EXPECT_EQ(Inspector::FindVisible("SoftOffer")->GetTransform().Children().size(), 1u);
}

TEST_F(OffersTest, AnOfferThatComesBackKeepsItsOneButton) {
    LaunchAt(ALL_OFFERS_LEVEL);
    // Kept across the changes, so that the children counted at the end are those of the same
    // place.
    const Transform& place = Inspector::FindVisible("WeaponOffer")->GetTransform();
    Resolve<SkinState>().SetAvailable(SkinOf("HW_TOMMY_GUN"), true);
    // No time runs in between: the button must go as soon as the gun is owned. Its return is given
    // a second.
    EXPECT_FALSE(Inspector::FindVisible("WeaponOffer/Open"));
    Resolve<SkinState>().SetAvailable(SkinOf("HW_TOMMY_GUN"), false);
    RunSeconds(1);
    EXPECT_TRUE(Inspector::FindVisible("WeaponOffer/Open"));
    EXPECT_EQ(place.Children().size(), 1u);
}

TEST_F(OffersTest, ABundleShowsTheKnownGunsThatItHasSlotsFor) {
    LaunchAt(ALL_OFFERS_LEVEL);
    Press("WeaponOffer/Open");
    UISkinsPayoutWidget& widget = *Resolve<UIIapWeaponOfferView>().GetComponentInChildren<UISkinsPayoutWidget>();
    services::IAPPayoutsWrapper payouts{platform::ProductDefinition{}};
    payouts.skins = {"MP5", "AKM", "F1"};
    widget.TryUpdateProductInfo(payouts);
    // The text is looked for after both updates, so one that names nothing but GONE must still
    // leave Rattler on the screen.
    payouts.skins = {"GONE"};
    widget.TryUpdateProductInfo(payouts);
    RunFrames();
    EXPECT_TRUE(IsShown("Rattler"));
}

TEST_F(OffersTest, ABoughtBundleIsCollectedAndItsButtonGoes) {
    LaunchAt(ALL_OFFERS_LEVEL);
    BuyWeaponBundle();
    RunSeconds(2.5f);
    // The gun is already the current one before Collect is pressed.
    EXPECT_TRUE(Resolve<SkinState>().IsCurrent(SkinOf("HW_TOMMY_GUN")));
    Press("Collect");
    RunSeconds(1);
    EXPECT_TRUE(GameProbe::IsInMenu());
    EXPECT_EQ(StartButtonAlpha(), 1);
    EXPECT_FALSE(Inspector::FindVisible("WeaponOffer/Open"));
    Press("BundleOffer/Open");
    EXPECT_TRUE(Views::IsVisible("Offer/WeaponNoAds"));
}

TEST_F(OffersTest, APurchaseThatCompletesAfterTheScreenClosedLeavesTheMenuAlone) {
    LaunchAt(ALL_OFFERS_LEVEL);
    Settings().billing.payment = platform::EPayment::Deferred;
    Settings().billing.deferral = 5;
    BuyWeaponBundle();
    Press("Close");
    // Runs well past the deferral of 5, with the offer's screen already closed.
    RunSeconds(8);
    EXPECT_TRUE(Resolve<SkinState>().IsCurrent(SkinOf("HW_TOMMY_GUN")));
    EXPECT_EQ(StartButtonAlpha(), 1);
}

TEST_F(OffersTest, APurchaseStillAwaitingPaymentIsCollectedOnItsScreenOpenedAgain) {
    LaunchAt(ALL_OFFERS_LEVEL);
    Settings().billing.payment = platform::EPayment::Deferred;
    Settings().billing.deferral = 5;
    BuyWeaponBundle();
    Press("Close");
    Press("WeaponOffer/Open");
    // Tapped about 1.8 seconds after Accept (three presses of 0.6), so the deferral of 5 is still
    // running. The 6 seconds that follow carry it past its end, with no second Accept.
    Press("Buy");
    RunSeconds(6);
    EXPECT_TRUE(Resolve<SkinState>().IsCurrent(SkinOf("HW_TOMMY_GUN")));
    Press("Collect");
    RunSeconds(1);
    EXPECT_FALSE(Views::IsVisible("Offer/Weapon"));
    EXPECT_FALSE(Inspector::FindVisible("WeaponOffer/Open"));
}

TEST_F(OffersTest, ABundleWithoutAGunIsPaidOutAndClosesItsScreen) {
    // Set before the launch. The inner quotes belong to the value, which has to parse as a JSON
    // string.
    Settings().remoteConfig.values["iap_weapon_offer_bundle_id"] = Json::Parse(R"("soft_pack")");
    LaunchAt(ALL_OFFERS_LEVEL);
    BuyWeaponBundle();
    RunSeconds(1);
    EXPECT_GT(Money().Amount(), 0);
    // Reached without pressing Collect.
    EXPECT_TRUE(GameProbe::IsInMenu());
}

/// A bundle of the catalog with one payout changed to name what this game does not have.
struct UndeliverableBundle {
    // Text that must stand in the shipped catalog exactly as written here, spaces included.
    const char* payout;
    const char* changed;
    // The end of the error that the purchase must log.
    const char* missing;
};

class UndeliverableBundleTest : public OffersTest, public testing::WithParamInterface<UndeliverableBundle> {};

TEST_P(UndeliverableBundleTest, StaysOpenWithTheStoreAndThePlayerIsTold) {
    const std::string catalog = Content::Read("configs/purchases/catalog.json");
    // Without this text in the catalog the bundle would stay whole, and the test would buy a good
    // one.
    ASSERT_NE(catalog.find(GetParam().payout), std::string::npos);
    Content::Define("configs/purchases/catalog.json", Replace(catalog, GetParam().payout, GetParam().changed));
    LaunchAt(ALL_OFFERS_LEVEL);
    BuyWeaponBundle();
    RunSeconds(2.5f);

    EXPECT_FALSE(IsShown("IT IS YOURS!"));
    EXPECT_TRUE(
        IsShown("Survivor Bundle could not be delivered. The store keeps your order, to deliver it later or "
                "to refund it."));
    // One bad payout holds back the whole bundle: neither the gun nor the money arrives, whichever
    // of them was changed.
    EXPECT_FALSE(Owns("HW_TOMMY_GUN"));
    EXPECT_EQ(Money().Amount(), 0);
    // The purchase stays open and counts as applied 0 times, which leaves it to be delivered
    // later.
    EXPECT_TRUE(Resolve<services::IapRewardsController>().IsPurchaseInProcess("bundle_weapon"));
    EXPECT_EQ(services::IapRewardsController::GetPurchaseAppliedCount("bundle_weapon"), 0);
    EXPECT_THAT(TakeErrors(),
                testing::Contains(testing::HasSubstr(fmt::format(
                    "The purchase of 'bundle_weapon' is not paid out and stays unconfirmed: {}", GetParam().missing))));
    // The notice leaves the screen by itself, without a press.
    RunSeconds(6);
    EXPECT_FALSE(Inspector::FindVisible("PurchaseFault"));
}

// The first case differs in one capital, so currency names are matched by case. The third keeps
// the gun valid and adds an item after it; the matched text ends with the comma, so the list
// remains valid JSON.
INSTANTIATE_TEST_SUITE_P(
    Payouts, UndeliverableBundleTest,
    testing::Values(UndeliverableBundle{R"("subtype": "Soft", "quantity": 2500)",
                                        R"("subtype": "soft", "quantity": 2500)", "this game has no currency 'soft'"},
                    UndeliverableBundle{R"("data": "HW_TOMMY_GUN")", R"("data": "HW_TOMY_GUN")",
                                        "this game has no gun 'HW_TOMY_GUN'"},
                    UndeliverableBundle{R"("data": "HW_TOMMY_GUN"},)",
                                        R"("data": "HW_TOMMY_GUN"}, {"type": "Item", "subtype": "Medkit"},)",
                                        "this game has no item 'Medkit'"}));

TEST_F(OffersTest, TheRentScreenReportsAWatchedVideoOrARefusal) {
    LaunchAt(ALL_OFFERS_LEVEL);
    UIWeaponRentOfferView& view = Resolve<UIWeaponRentOfferView>();
    std::vector<bool> results;
    // The callback hides the view itself, so that the next showing starts from a closed screen.
    const auto offer = [&] {
        view.Show(SkinOf("AKM").Cast<WeaponSkin>(), {this, [&](Ref<WeaponSkin>, bool isWatched) {
                                                         results.push_back(isWatched);
                                                         view.HideView();
                                                     }});
        RunSeconds(1);
    };
    offer();
    Press("Close");
    offer();
    WatchVideo();
    // One result for each showing: false for the closed screen, then true for the video.
    EXPECT_EQ(results, (std::vector{false, true}));
}

TEST_F(OffersTest, APopUpsWaitEndsAlsoWhenItsCallbackIsLost) {
    LaunchAt(ALL_OFFERS_LEVEL);
    OffersFlowController& flow = Resolve<OffersFlowController>();
    // Two routines wait on the same offer. A handle is true while its routine runs, so both must
    // be waiting before the single Close, and that one press has to end both.
    const RoutineHandle replaced = Routines::Start(flow.ShowOfferAndWaitForClose("weapon"));
    const RoutineHandle last = Routines::Start(flow.ShowOfferAndWaitForClose("weapon"));
    RunSeconds(1);
    ASSERT_TRUE(replaced && last);
    Press("Close");
    EXPECT_FALSE(replaced || last);
}

} // namespace
} // namespace meta
