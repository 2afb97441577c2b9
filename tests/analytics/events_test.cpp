/*
 * Checks which analytics events reach which service, and with what parameters. A test launches the
 * game, calls a tracker or changes some state, and then compares the JSON that Calls returns for
 * one service and one event name. Within a launch the calls add up, while a new launch starts with
 * an empty list. TakeErrors hands over the errors so far and forgets them, so a later check sees
 * new ones only. Settings and stored preferences that a launch should find are put in place before
 * it.
 */
#include "analytics/currencies/currencies_analytics.h"
#include "analytics/device/device_power_analytics.h"
#include "analytics/items/collector_analytics.h"
#include "analytics/purchases/in_app_purchases_analytic.h"
#include "analytics/ui_flow/ui_flow_analytics.h"
#include "analytics/ui_flow/ui_view_analytics_handler.h"
#include "engine/system/preferences.h"
#include "engine/ui/flow/flow_controller.h"
#include "engine/ui/views/ui_view.h"
#include "foundation/currency/currencies_controller.h"
#include "player/weapons/weapon_id.h"
#include "services/advertising/ad_analytics.h"
#include "services/analytics/analytics_events_data_saver.h"
#include "services/analytics/dev2dev/dev2dev_levels_analytics.h"
#include "services/analytics/dev2dev/dev2dev_progressions_analytics_wrapper.h"
#include "services/purchases/iap_manager.h"
#include "support/game/services_test.h"

using namespace analytics;
using namespace services;
using namespace testing;

using EventsTest = ServicesTest;

TEST_F(EventsTest, AnEventCarriesTheSavedLevelAndSurvivesADamagedRecord) {
    Launch();
    AnalyticsEventsDataSaver::TrySaveEventData("level_common", LevelCommonAnalyticsEventData("normal", 3, "Metro_1", 2),
                                               false);
    // Written past the saver, straight under the key of the record, as text that is not valid
    // JSON. The event must still go out, just without the weapon's fields.
    Preferences::SetString("analytics_event_data.level_weapon", "{broken");
    CollectorAnalytics::TrackItemPreview("akm", "", "");
    // Heard once what was saved is staged, at the frame's end.
    Wait(FRAME);

    const std::string level = R"("game_type":"normal","level_number":3,"level_name":"metro_1","level_try":2})";
    // The level name is sent in lower case. Firebase gets the empty type as an empty string, while
    // for DevToDev the parameter is left out.
    EXPECT_THAT(Calls("Firebase", "item_preview"), ElementsAre(R"({"id":"akm","type":"",)" + level));
    EXPECT_THAT(Calls("DevToDev", "item_preview"), ElementsAre(R"({"id":"akm",)" + level));
    EXPECT_THAT(TakeErrors(), SizeIs(2));

    // The next event carries what was saved since, mended records included.
    AnalyticsEventsDataSaver::TrySaveEventData("level_common", LevelCommonAnalyticsEventData("normal", 4, "Metro_2", 1),
                                               false);
    // Replaces the damaged record, so from here on the weapon's fields are expected too.
    AnalyticsEventsDataSaver::TrySaveEventData("level_weapon", LevelWeaponAnalyticsEventData(player::EWeaponId::MP5, 2),
                                               false);
    CollectorAnalytics::TrackItemPreview("akm", "", "");
    CollectorAnalytics::TrackItemPreview("mp5", "", "");
    Wait(FRAME);
    const std::string next = R"("level_number":4,"level_name":"metro_2","level_try":1,)"
                             R"("weapon_name":"mp5","weapon_upgrade_level":2})";
    // The first match is the event from before, which is still in the list. Both later events must
    // carry the new data, so reading the saved records does not use them up.
    EXPECT_THAT(Calls("Firebase", "item_preview"), ElementsAre(_, HasSubstr(next), HasSubstr(next)));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(EventsTest, AnEarningReportsTheWholeBalanceRoundedUp) {
    Launch();
    foundation::CurrencyController& soft = *Resolve<foundation::CurrenciesController>().GetCurrency("Soft");
    soft.Set(110.5f, false);
    CurrenciesAnalytics::TrackCurrencyEarn(soft, "level_win", "win_view", 10, false);
    // 110.5 becomes 111. The 10 passed as the amount earned is not what is looked for here.
    EXPECT_THAT(Calls("AppMetrica", "currency_earn"),
                ElementsAre(AllOf(HasSubstr(R"("total":111)"), HasSubstr(R"("is_bought":false)"))));
    EXPECT_THAT(Calls("DevToDev", "currency_earn"), IsEmpty());
    // DevToDev hears of the same earning under another name and in another form, with the view as
    // its source and "Earned" for what was not bought.
    EXPECT_THAT(Calls("DevToDev", "CurrencyAccrual"),
                ElementsAre(R"({"amount":111,"source":"win_view","type":"Earned"})"));
}

TEST_F(EventsTest, ABundleReportsItselfAndEachItemButNotItsCoins) {
    Launch();
    InAppPurchasesAnalytic::TrackIapBundlePayouts(*Resolve<IAPManager>().TryGetProduct("bundle_weapon_noads"), "offer",
                                                  7);
    // ElementsAre allows no further element, so a record for the coins would fail the test. What
    // the bundle contains names the bundle as the currency it was paid with.
    EXPECT_THAT(Calls("AppMetrica", "item_receive"),
                ElementsAre(HasSubstr(R"("type":"bundle","cost":1,"cost_type":"real")"),
                            HasSubstr(R"("type":"weapon","cost":1,"cost_type":"bundle/bundle_weapon_noads")"),
                            HasSubstr(R"("id":"no_ads")")));
}

TEST_F(EventsTest, LevelProgressReachesDevToDev) {
    Launch();
    Dev2DevLevelsAnalytics::TrackFinishProgressionEvent(
        {"normal", 12, "a", 1}, {"Win", 40, 100, 0, {{"soft", 10.7f}, {"soft", 0}}}, LevelRewardsAnalyticsEventData());
    // The event is named after the level number. 10.7 is cut to 10, not rounded up as a balance
    // is, and the second "soft" entry, being 0, neither replaces the first nor adds a field.
    EXPECT_THAT(Calls("DevToDev", "12"), ElementsAre(R"({"successful":true,"duration":40,"spent.soft":10})"));
    // The same level is set twice, with time in between for the first to go out, and must be
    // reported once.
    for (int repeat = 0; repeat < 2; ++repeat) {
        Dev2DevProgressionsAnalyticsWrapper::SetCurrentLevel(5, {});
        Wait(0.1f);
    }
    EXPECT_THAT(Calls("DevToDev", "LevelUp"), SizeIs(1));
}

TEST_F(EventsTest, ThirtyAdRevenuesMakeOneFacebookPurchase) {
    Launch();
    const AdRevenueData revenue{
        .adFormat = EAdType::REWARDED, .revenue = platform::Decimal::FromDouble(0.5), .currency = "USD"};
    // 59 is the highest count that still makes one purchase, as the 60th revenue would complete a
    // second thirty. The value sent is 30 * 0.5 = 15.
    for (int count = 0; count < 59; ++count) AdAnalytics::TrackAdvRevenue(revenue);
    Wait(FRAME);
    EXPECT_THAT(Calls("Facebook", "fb_mobile_purchase"), ElementsAre(HasSubstr(R"("value_to_sum":15)")));
}

TEST_F(EventsTest, OnceOnlyEventsAreSentUntilTheyGetThrough) {
    Settings().firebase.throws = true;
    Launch();
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    // The launch after the failed one sends the event, and the launch after that knows it was sent
    // and stays silent.
    for (const int expected : {1, 0}) {
        Quit();
        Launch();
        EXPECT_THAT(Calls("Firebase", "fib_low_value_0_05"), SizeIs(expected));
    }
}

TEST_F(EventsTest, AChangeOfTestGroupIsReportedAsLeavingAndJoining) {
    Launch();
    EXPECT_THAT(Calls("DevToDev", "ab_group"), ElementsAre(R"({"ab_group_name":"pacing:gentle","action":"add"})"));
    Quit();
    Launch();
    // The group has not changed since the last launch, so nothing is reported.
    EXPECT_THAT(Calls("DevToDev", "ab_group"), IsEmpty());
    Quit();
    Settings().remoteConfig.values["ab_test_group"] = "brisk";
    Launch();
    // The order matters: the old group is left before the new one is joined.
    EXPECT_THAT(Calls("DevToDev", "ab_group"),
                ElementsAre(HasSubstr(R"(gentle","action":"remove)"), HasSubstr(R"(brisk","action":"add)")));
}

TEST_F(EventsTest, DevicePowerWaitsForAReturningPlayersLateDecision) {
    Preferences::SetInt("cons", 1);
    Preferences::SetInt("privacy/shown", 1);
    // Made by hand before the launch, with both preferences already stored, to show that the
    // handler holds its event back until the game is there.
    ProjectContext::Instance().GetContainer().Make<DevicePowerAnalyticsHandler>().Initialize();
    Wait(1);
    EXPECT_THAT(Calls("Firebase", "POWER"), IsEmpty());
    Launch();
    EXPECT_THAT(Calls("Firebase", "optimization"), SizeIs(1));
}

TEST_F(EventsTest, AViewWithoutItsOwnPlacementTakesTheLastNodeEntered) {
    Launch();
    GameObject& shop = Spawn(R"({"template": "ui/kit/screen", "UIView": {"_id": "Meta/Shop"},
        "UIViewAnalyticsHandler": {"_view": ".", "_id": "shop", "_trackShow": true, "_trackHide": true}})");
    // Neither tracking flag is set, so showing and hiding this view must add nothing to the list
    // below.
    GameObject& silent = Spawn(R"({"template": "ui/kit/screen", "UIView": {"_id": "Meta/Silent"},
        "UIViewAnalyticsHandler": {"_view": ".", "_id": "silent"}})");
    UIView& view = *shop.GetComponent<UIView>();
    auto& handler = *shop.GetComponent<UIViewAnalyticsHandler>();
    // This show is not in the list expected below, which begins with the hide that follows it.
    // That exit has no placement, because no node has been entered yet.
    view.InstantShow();
    RunFrames();
    view.InstantHide();
    UIFlowAnalytics::TrackFlowNodeEnter(FlowNode(FlowNodeConfig{.name = "menu"}));
    // The id is read at the moment of each event: the view enters as "offer" and, once the id is
    // reset, leaves as "shop".
    handler.ChangeViewId("offer");
    view.InstantShow();
    handler.ResetViewId();
    view.InstantHide();
    silent.GetComponent<UIView>()->InstantShow();
    silent.GetComponent<UIView>()->InstantHide();

    EXPECT_THAT(
        Calls("AppMetrica", "ui_flow"),
        ElementsAre(R"({"id":"shop","action":"exit","type":"view"})", R"({"id":"menu","action":"enter","type":"node"})",
                    R"({"id":"offer","action":"enter","type":"view","placement":"menu"})",
                    R"({"id":"shop","action":"exit","type":"view","placement":"menu"})"));
}
