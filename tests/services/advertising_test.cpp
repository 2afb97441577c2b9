#include "engine/ui/widgets/button.h"
#include "services/advertising/advertisement.h"
#include "services/advertising/advertisement_config.h"
#include "services/advertising/empty_ad_adapter.h"
#include "support/game/services_test.h"

using namespace services;
using namespace testing;

class AdvertisingTest : public ServicesTest {
protected:
    Advertisement& Ads() { return Resolve<Advertisement>(); }
    Callback<bool> Note() {
        return {this, [this](bool isSuccess) { results.push_back(isSuccess); }};
    }

    std::vector<bool> results;
};

TEST_F(AdvertisingTest, OnlyAVideoWatchedToItsEndIsRewarded) {
    Launch();
    ASSERT_TRUE(Ads().TryShowRewardedVideo("lose_view", Note()));
    EXPECT_FALSE(Ads().IsRewardedAvailable());
    Tap("Close");
    EXPECT_THAT(results, ElementsAre(false));

    Wait(1);
    ASSERT_TRUE(Ads().TryShowRewardedVideo("lose_view", Note()));
    Tap("Continue");
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_FALSE(Ads().IsAdPlaying());
    EXPECT_EQ(Time::Scale(), 1);

    EXPECT_THAT(Calls("AppMetrica", "video_ads_watch"),
                ElementsAre(R"({"ad_type":"rewarded","placement":"lose_view","action":"canceled","connection":true})",
                            HasSubstr("watched")));
    EXPECT_THAT(Calls("Firebase", "video_ads_started"), Each(HasSubstr(R"("connection":"True")")));
    EXPECT_THAT(Calls("DevToDev", "ad_watch"), SizeIs(4));
    EXPECT_THAT(Calls("Facebook", "ad_revenue_max"), SizeIs(2));
    EXPECT_THAT(Calls("Facebook", "fb_mobile_purchase"), IsEmpty());
}

TEST_F(AdvertisingTest, AClickIsReportedInsteadOfTheWatchAndKeepsTheReward) {
    Launch();
    Ads().TryShowRewardedVideo("win_view", Note());
    Tap("Picture");
    Tap("Continue");
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(Calls("AppMetrica", "video_ads_watch"), ElementsAre(HasSubstr("clicked")));
}

TEST_F(AdvertisingTest, AVideoThatFailsToShowEndsWithoutRewardAndIsLoadedAgain) {
    Settings().ads.displayFails = true;
    Launch();
    Ads().TryShowRewardedVideo("win_view", Note());
    Wait(1);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(Calls("AppMetrica", "video_ads_watch"), ElementsAre(HasSubstr(R"("action":"none")")));
    EXPECT_TRUE(Ads().IsRewardedAvailable());
}

TEST_F(AdvertisingTest, InterstitialsArePacedByLevelRequestsAndCooldown) {
    auto& values = Settings().remoteConfig.values;
    values["ads_i_first_show_after_level"] = 3;
    values["ads_interstitial_requests_count"] = 2;
    values["ads_cooldown_after_showing_any_ad"] = 10;
    Launch();
    const auto request = [this](int level) { return Ads().TryShowInterstitial("level_restart", level, Note()); };

    EXPECT_FALSE(request(1) || request(2) || request(3));
    Wait(10);
    EXPECT_FALSE(request(2));
    EXPECT_TRUE(request(3));
    Tap("Continue");
    Wait(10);
    EXPECT_FALSE(request(4) || request(4));
    EXPECT_THAT(results, ElementsAre(false, false, false, false, true, false, false));

    Ads().SetNoAdsState(true);
    EXPECT_TRUE(request(4));
    EXPECT_FALSE(Ads().IsAdPlaying());
}

TEST_F(AdvertisingTest, WithoutFillLoadsBackOffAndTheButtonWaits) {
    Settings().ads.fill = false;
    Launch();
    GameObject& original = DefineTemplate("test/ad_button", R"({"Button": {}, "UIAdvertisementButton": {}})");
    const Button& button = *ProjectContext::Instance().GetContainer().Instantiate(original).GetComponent<Button>();

    Wait(17);
    EXPECT_THAT(Calls("Ads", "REWARDED"), SizeIs(4));
    EXPECT_FALSE(button.IsInteractable());
    Settings().ads.fill = true;
    Wait(16);
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(AdvertisingTest, AGroupLocksAfterAClickAndThenLooksForAnAdAgain) {
    Launch();
    GameObject& original = DefineTemplate("test/ad_group", R"({
        "UIButtonsGroup": {"_buttonsInGroup": ["Skip"], "_advButtonsInGroup": ["Video"]},
        "children": [{"name": "Skip", "Button": {}}, {"name": "Video", "Button": {}, "UIAdvertisementButton": {}}]})");
    const auto buttons =
        ProjectContext::Instance().GetContainer().Instantiate(original).GetComponentsInChildren<Button>();
    Button& skip = *buttons[0];
    Button& video = *buttons[1];

    video.Click();
    EXPECT_FALSE(skip.IsInteractable() || video.IsInteractable());
    Ads().TryShowRewardedVideo("offer_view");
    Wait(0.3f);
    EXPECT_TRUE(skip.IsInteractable());
    EXPECT_FALSE(video.IsInteractable());
    Tap("Close");
    Wait(1);
    EXPECT_TRUE(video.IsInteractable());
}

TEST_F(AdvertisingTest, BuyingNoAdsTakesTheBannerDownForGood) {
    Launch();
    Ads().ShowBanner("menu_view");
    Wait(0.1f);
    Ads().SetNoAdsState(true);
    Ads().ShowBanner("menu_view");
    EXPECT_THAT(Calls("Ads", "ShowBanner"), SizeIs(1));
    EXPECT_THAT(Calls("Ads", "HideBanner"), SizeIs(1));
    EXPECT_TRUE(Ads().IsBannerShown());
}

TEST_F(AdvertisingTest, TheEmptyAdapterRewardsAtOnceAndNoAdapterNever) {
    Launch();
    EmptyAdAdapter empty;
    for (IAdAdapter* adapter : std::initializer_list<IAdAdapter*>{&empty, nullptr}) {
        Advertisement ads(Resolve<AdvertisementConfig>(), Resolve<AdvertisementRemoteConfig>(), adapter);
        ads.Initialize();
        EXPECT_TRUE(ads.IsInitialized());
        ads.TryShowRewardedVideo("win_view", Note());
    }
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_THAT(Calls("DevToDev", "ad_watch"),
                ElementsAre(HasSubstr("watched"), HasSubstr("started"), HasSubstr("not_available")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cant show rewarded ad")));
}
