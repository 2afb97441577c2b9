#include <fstream>

#include "engine/core/format.h"
#include "engine/system/preferences.h"
#include "engine/ui/inspector.h"
#include "engine/ui/text/text.h"
#include "foundation/currency/currencies_controller.h"
#include "meta/skins/skin_state.h"
#include "services/advertising/advertisement.h"
#include "services/purchases/apple_price_tiers.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/iap_product_info_provider.h"
#include "services/purchases/iap_product_wrapper.h"
#include "services/purchases/iap_rewards_controller.h"
#include "services/purchases/views/ui_iap_widgets.h"
#include "support/game/services_test.h"

using namespace services;
using namespace testing;
using platform::Decimal;
using platform::EPayment;

class PurchasesTest : public ServicesTest {
protected:
    // The coins in one soft_pack. The tests compare balances for exact equality, which holds
    // because these sums are whole numbers that a float can represent.
    static constexpr float PACK = 3000;

    float Coins() { return Resolve<foundation::CurrenciesController>().GetCurrency("Soft")->Amount(); }
    void SetCoins(float coins) { Resolve<foundation::CurrenciesController>().GetCurrency("Soft")->Set(coins, true); }
    /// Ends the game, and launches it again, when the store delivers what it has not had confirmed.
    void Relaunch() {
        Quit();
        Launch();
    }
    // Leaves the store's dialog open, to be answered with Accept or Close. A failed ASSERT returns
    // from this helper only, so the calling test would carry on.
    void Begin(const std::string& id) { ASSERT_TRUE(Resolve<IAPManager>().InitializePurchase(id, "store_view")); }
    void Buy(const std::string& id) {
        Begin(id);
        Tap("Accept");
    }
};

TEST_F(PurchasesTest, APackIsGrantedExactlyOnceWhereverTheGameIsKilled) {
    Launch();
    // Each pass kills the game one frame later than the one before, so the kill falls at 20
    // successive points between the tap on Accept and the end of the purchase.
    for (int frames = 0; frames < 20; ++frames) {
        SCOPED_TRACE(frames);
        // The save lives on from pass to pass, so the balance is read anew each time.
        const float before = Coins();
        // A purchase killed before its payment leaves a note that a repeated delivery could be mistaken for.
        Begin("soft_pack");
        Wait(0.2f);
        Kill();
        Launch();
        // The purchase was opened but not accepted, so the relaunch must have nothing to deliver.
        EXPECT_EQ(Coins(), before);

        Buy("soft_pack");
        // With zero frames the game dies right after the tap, and the accepted payment must still
        // arrive at the next launch.
        Wait(static_cast<float>(frames) * FRAME);
        Kill();
        Launch();
        // Exact equality catches both failures: a lost pack leaves the balance at before, and one
        // paid twice leaves it at before + 6000.
        EXPECT_EQ(Coins(), before + PACK);
    }
}

TEST_F(PurchasesTest, ADeferredPaymentArrivesAfterARestartAndNothingIsGrantedBefore) {
    Settings().billing.payment = EPayment::Deferred;
    Launch();
    const float before = Coins();
    Buy("soft_pack");
    Wait(1);
    Buy("no_ads");
    Wait(1);
    // The order for no_ads is still waiting for its payment, so a second one opens but ends as a
    // duplicate and changes nothing.
    Begin("no_ads");
    Wait(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DuplicateTransaction")));
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(Resolve<Advertisement>().IsNoAdsBought());

    Kill();
    // Lets the waiting payments come through at once. It is set while the game is down, so they
    // reach the new launch and not the old one.
    Settings().billing.deferral = 0;
    Launch();
    EXPECT_EQ(Coins(), before + PACK);
    EXPECT_TRUE(Resolve<Advertisement>().IsNoAdsBought());
    // One confirmation for each of the two waiting orders; the rejected duplicate adds none.
    EXPECT_THAT(Calls("Billing", "ConfirmPurchase"), SizeIs(2));
}

TEST_F(PurchasesTest, CancelledAndDeclinedPurchasesGrantNothing) {
    Settings().billing.payment = EPayment::Declined;
    Launch();
    const float before = Coins();
    Begin("soft_pack");
    Tap("Close");
    Buy("soft_pack");
    Wait(1);
    // The errors come in the order of the attempts: the closed dialog first, then the declined
    // payment.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UserCancelled"), HasSubstr("PaymentDeclined")));
    EXPECT_EQ(Coins(), before);
    // Both attempts must have taken themselves off the list of running purchases, which is kept as
    // a JSON array and so reads "[]" when empty.
    EXPECT_EQ(Preferences::GetString("IAP_purchase_in_process"), "[]");
}

TEST_F(PurchasesTest, AThrowingHandlerLeavesThePurchasePendingWithoutPayingTwice) {
    Launch();
    const float before = Coins();
    // Throws out of the completion event, before the order has been confirmed with the store.
    Resolve<IAPManager>().PurchaseCompleted.Add(this, [] { throw std::runtime_error("a screen's fault"); });
    Buy("soft_pack");
    Wait(1);
    EXPECT_THAT(Calls("Billing", "ConfirmPurchase"), IsEmpty());
    TakeErrors();

    Quit();
    Launch();
    // The store delivers the order again, and the new game, which has no throwing handler,
    // confirms it. The balance must then hold one pack, however many times the order was
    // delivered.
    EXPECT_THAT(Calls("Billing", "ConfirmPurchase"), SizeIs(1));
    EXPECT_EQ(Coins(), before + PACK);
}

TEST_F(PurchasesTest, APurchaseThatTheBalanceCannotTakeIsNeitherPaidNorConfirmedUntilItCan) {
    Launch();
    // With 5e9 coins the pack would add nothing, and with 2^24 - 1, the most that a save holds but one, it would add
    // 3,001. The store delivers it again at each launch.
    for (const float coins : {5e9f, 16777215.0f}) {
        // For the second balance the exact sum is 16,780,215. Above 2^24 a float holds only even
        // whole numbers, so the sum would become 16,780,216.
        SCOPED_TRACE(coins);
        SetCoins(coins);
        // Only the first pass buys. The second has the same unconfirmed order delivered again,
        // which a relaunch is enough for.
        if (coins == 5e9f) {
            Buy("soft_pack");
            Wait(1);
        } else {
            Relaunch();
        }
        EXPECT_EQ(Coins(), coins);
        EXPECT_THAT(TakeErrors(),
                    Contains(HasSubstr(fmt::format("The purchase of 'soft_pack' is not paid out and stays "
                                                   "unconfirmed: a balance of {} Soft cannot take 3000",
                                                   ToText(coins)))));
        EXPECT_THAT(Calls("Billing", "ConfirmPurchase"), IsEmpty());
        // A refused payout must leave no trace, neither in the count nor as a stored transaction,
        // so that a later delivery is not taken for one already paid.
        EXPECT_EQ(IapRewardsController::GetPurchaseAppliedCount("soft_pack"), 0);
        EXPECT_FALSE(Preferences::HasKey("IAP_purchase_transaction_soft_pack"));
    }

    SetCoins(1000);
    Relaunch();
    EXPECT_EQ(Coins(), 1000 + PACK);
    EXPECT_THAT(Calls("Billing", "ConfirmPurchase"), SizeIs(1));
    EXPECT_EQ(IapRewardsController::GetPurchaseAppliedCount("soft_pack"), 1);
    // One more launch after the confirmation shows that the store has nothing left to deliver.
    Relaunch();
    EXPECT_EQ(Coins(), 1000 + PACK);
    EXPECT_THAT(Calls("Billing", "ConfirmPurchase"), IsEmpty());
}

TEST_F(PurchasesTest, ABundleWhoseCoinsTheBalanceCannotTakeGivesNothingUntilItCan) {
    Launch();
    // The most that a save holds but one, to which 2,500 coins cannot be added exactly.
    constexpr float LARGE = 16777215;
    SetCoins(LARGE);
    Buy("bundle_weapon");
    Wait(1);
    // The store holds the paid order and delivers it at each launch, while the balance still cannot take its coins.
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        // The first pass checks the purchase itself, the second a repeated delivery of it.
        if (launch > 0) Relaunch();
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("The purchase of 'bundle_weapon' is not paid out")));
        EXPECT_EQ(Coins(), LARGE);
        // The weapon alone could be given, but a bundle is granted whole or not at all.
        EXPECT_FALSE(Resolve<meta::SkinState>().IsAvailable("HW_TOMMY_GUN"));
        EXPECT_THAT(Calls("Billing", "ConfirmPurchase"), IsEmpty());
    }

    SetCoins(1000);
    Relaunch();
    // The 1000 set above plus the bundle's 2500.
    EXPECT_EQ(Coins(), 3500);
    EXPECT_TRUE(Resolve<meta::SkinState>().IsAvailable("HW_TOMMY_GUN"));
    EXPECT_THAT(Calls("Billing", "ConfirmPurchase"), SizeIs(1));
}

TEST_F(PurchasesTest, APackOfACurrencyThatTheGameLacksStaysWithTheStoreUntilAGameThatHasItPaysIt) {
    // Changes only the case of the currency's name. Names are matched exactly, so 'soft' is not
    // found although the game has 'Soft'. The replacement has to be in place before the launch.
    Content::Define("configs/purchases/catalog.json",
                    Replace(Content::Read("configs/purchases/catalog.json"), R"("subtype": "Soft", "quantity": 3000)",
                            R"("subtype": "soft", "quantity": 3000)"));
    Launch();
    const float before = Coins();
    Buy("soft_pack");
    Wait(1);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("The purchase of 'soft_pack' is not paid out and stays unconfirmed: "
                                                 "this game has no currency 'soft'")));
    EXPECT_EQ(Coins(), before);
    EXPECT_THAT(Calls("Billing", "ConfirmPurchase"), IsEmpty());
    const GameObject* notice = Inspector::FindVisible("PurchaseFault/Message");
    // Stops the test here if the notice is missing, since the next line dereferences it.
    ASSERT_NE(notice, nullptr);
    EXPECT_THAT(notice->GetComponent<Text>()->GetText(), StartsWith("Coin Stash could not be delivered."));

    // The store delivers it again at the next launch, and a game that has the currency by then pays it out.
    Relaunch();
    EXPECT_EQ(Coins(), before + PACK);
    EXPECT_THAT(Calls("Billing", "ConfirmPurchase"), SizeIs(1));
    EXPECT_EQ(Inspector::FindVisible("PurchaseFault/Message"), nullptr);
}

TEST_F(PurchasesTest, AfterAReinstallABundleGivesItsItemsBackButNotItsCoins) {
    Launch();
    // Taken on the first launch, before anything is bought, so it is also the balance that a wiped
    // game starts with.
    const float before = Coins();
    Buy("bundle_weapon_noads");
    Wait(1);
    EXPECT_GT(Coins(), before);

    // Wiping the preferences stands for the reinstall: the game forgets its purchases while the
    // store still knows them.
    Preferences::DeleteAll();
    Quit();
    Launch();
    EXPECT_TRUE(Resolve<IAPManager>().TryRestorePurchases("settings_view"));
    // A second restore is refused while the first is still running.
    EXPECT_FALSE(Resolve<IAPManager>().TryRestorePurchases("settings_view"));
    Wait(1);
    EXPECT_FALSE(Resolve<IAPManager>().IsRestoring());
    EXPECT_TRUE(Resolve<Advertisement>().IsNoAdsBought());
    // Coins are spent and cannot be restored, so the balance stays at its starting value although
    // the bundle came back.
    EXPECT_EQ(Coins(), before);
}

TEST_F(PurchasesTest, TheNoAdsButtonReportsItsPurchaseAndTheJournalHoldsNoSecret) {
    Launch();
    ProjectContext::Instance().GetContainer().Instantiate(DefineTemplate("test/no_ads", R"({
        "extends": "ui/kit/canvas", "children": [{"name": "Buy", "template": "ui/kit/button", "CanvasGroup": {},
            "UINoAdsButton": {"_productId": "no_ads", "_button": ".", "_canvasGroup": "."}}]})"));
    Tap("Buy");
    Tap("Accept");
    Wait(1);

    // DevToDev hears of the payment twice, when it starts and when it succeeds.
    EXPECT_THAT(Calls("DevToDev", "payment"), ElementsAre(HasSubstr("start"), HasSubstr("success")));
    EXPECT_THAT(
        Calls("Firebase", "payment_succeed"),
        ElementsAre(
            R"({"inapp_id":"no_ads","inapp_type":"no_ads","currency":"USD","price":2.99,"placement":"no_ads"})"));
    // AppsFlyer receives the price as text, whereas Firebase above receives it as a number.
    EXPECT_THAT(Calls("AppsFlyer", "af_purchase"), ElementsAre(HasSubstr(R"("af_revenue":"2.99")")));
    EXPECT_THAT(Calls("AppMetrica", "ReportRevenue"), ElementsAre(HasSubstr(R"("is_signed":true)")));
    std::ifstream file(dataFolder / "services.jsonl");
    const std::string journal(std::istreambuf_iterator<char>(file), {});
    // The two negative checks would also pass on an empty or unreadable file, so the text
    // payment_succeed must be found as well.
    EXPECT_THAT(journal, AllOf(HasSubstr("payment_succeed"), Not(HasSubstr("stand-in\"")), Not(HasSubstr("Payload"))));
}

TEST_F(PurchasesTest, TitlesAndPricesAreWrittenForTheDevice) {
    using namespace IapProductInfoProvider;
    // Only a bracketed part that closes the title is cut, together with any brackets nested in it.
    // The blanks before it stay, and brackets in the middle of a title are left alone.
    EXPECT_EQ(NormalizeLocalizedTitle("Pack (Game (Free))"), "Pack ");
    EXPECT_EQ(NormalizeLocalizedTitle("Pack  (Game)"), "Pack  ");
    EXPECT_EQ(NormalizeLocalizedTitle("(Game)"), "");
    EXPECT_EQ(NormalizeLocalizedTitle("Pack (big) deal"), "Pack (big) deal");
    // A whole price is written without decimals and a broken one with two digits. With the last
    // argument true a space separates currency and number.
    EXPECT_EQ(GetProductPrice(Decimal::FromDouble(2), "EUR", true), "EUR 2");
    EXPECT_EQ(GetProductPrice(Decimal::FromDouble(1999.5), "$", false), "$1999.50");
    SetLanguage("de");
    // In German the currency follows the number, and the decimal sign is a comma.
    EXPECT_EQ(GetProductPrice(Decimal::FromDouble(1.99), "EUR", true), "1,99 EUR");
    // The labels keep the decimal point and the leading currency even though the language is now
    // German.
    EXPECT_EQ(ApplePriceTiers::Label(64), "Tier 64 - USD 129.99");
    EXPECT_EQ(ApplePriceTiers::Label(87), "Tier 87 - USD 999.99");
}

TEST_F(PurchasesTest, TheStoresTitleOfEveryProductIsItsNameBeforeItsAddition) {
    Launch();
    const IAPManager& manager = Resolve<IAPManager>();
    for (const platform::ProductCatalogItem& item : manager.AllProductCatalogItems()) {
        const platform::Product* product = manager.TryGetProduct(item.id);
        ASSERT_TRUE(product) << item.id;
        EXPECT_THAT(product->metadata.localizedTitle, HasSubstr(" ("));
        // The blank is expected: normalizing removes the bracketed part but not the space in front
        // of it.
        EXPECT_EQ(IAPProductWrapper(*product).title, item.title + " ");
    }
}

TEST_F(PurchasesTest, AStoreTitleIsDrawnWithoutTheBlankBeforeItsAddition) {
    GameObject& object = Spawn(R"({"Text": {}, "UIInfoIapItemWidget": {"_titleText": "."}})");
    const platform::Product product{.definition = {.id = "pack"}, .metadata = {.localizedTitle = "Pack (Game)"}};
    // The wrapper's title is still "Pack " with its blank; it is the widget that drops it.
    object.GetComponent<UIInfoIapItemWidget>()->TryUpdateProductInfo(IAPProductWrapper(product));
    EXPECT_EQ(object.GetComponent<Text>()->GetText(), "Pack");
}

TEST_F(PurchasesTest, ADiscountNeedsAComparisonPrice) {
    GameObject& object = Spawn(R"({"Text": {}, "UIDiscountIapItemWidget": {"_discountSizeText": "."}})");
    // Takes the current price and the price to compare it with, and returns the text that the
    // widget shows.
    const auto discountOf = [&](double price, double before) {
        const IAPProductWrapper sold(ProductCatalogItem{.googlePrice = Decimal::FromDouble(price)});
        const IAPProductWrapper compared(ProductCatalogItem{.googlePrice = Decimal::FromDouble(before)});
        object.GetComponent<UIDiscountIapItemWidget>()->TryUpdateProductInfo(sold, compared);
        return object.GetComponent<Text>()->GetText();
    };
    // (4 - 3) / 4 is a quarter. Equal prices still show a discount of zero, but a comparison price
    // of zero, by which nothing can be divided, leaves the text empty.
    EXPECT_EQ(discountOf(3, 4), "-25%");
    EXPECT_EQ(discountOf(3, 3), "-0%");
    EXPECT_EQ(discountOf(3, 0), "");
}
