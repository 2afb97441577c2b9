/*
 * Drives the advertising service against a simulated ad network and checks what the game is told
 * and what reaches the analytics services. A test adjusts Settings, calls Launch, shows an ad and
 * answers it with Tap on a button of that ad. Outcomes arrive through the callback from Note,
 * while Calls reads back what each service was sent. The second fixture has the network call back
 * from its own thread and records on which thread, and how many frames later, the game hears of
 * it. Settings that shape the first load, such as fill, have to be made before Launch.
 */
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/scene/main_thread_dispatcher.h"
#include "engine/system/preferences.h"
#include "engine/ui/widgets/button.h"
#include "platform/ads/ad_mediation.h"
#include "platform/stand_ins/service_journal.h"
#include "services/advertising/advertisement.h"
#include "services/advertising/advertisement_config.h"
#include "services/advertising/applovin_ad_adapter.h"
#include "services/advertising/empty_ad_adapter.h"
#include "support/game/services_test.h"

using namespace services;
using namespace testing;

class AdvertisingTest : public ServicesTest {
protected:
    Advertisement& Ads() { return Resolve<Advertisement>(); }
    // The callback adds to results, so a test reads the outcomes of its requests in the order they
    // were answered.
    Callback<bool> Note() {
        return {this, [this](bool isSuccess) { results.push_back(isSuccess); }};
    }

    std::vector<bool> results;
};

TEST_F(AdvertisingTest, OnlyAVideoWatchedToItsEndIsRewarded) {
    Launch();
    ASSERT_TRUE(Ads().TryShowRewardedVideo("lose_view", Note()));
    // The ad on screen has used up the loaded one, and the next is not there yet.
    EXPECT_FALSE(Ads().IsRewardedAvailable());
    Tap("Close");
    EXPECT_THAT(results, ElementsAre(false));

    // Gives the next video time to load; without it the second show could be refused.
    Wait(1);
    ASSERT_TRUE(Ads().TryShowRewardedVideo("lose_view", Note()));
    Tap("Continue");
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_FALSE(Ads().IsAdPlaying());
    // Time must run at its normal rate again after the ad.
    EXPECT_EQ(Time::Scale(), 1);

    EXPECT_THAT(Calls("AppMetrica", "video_ads_watch"),
                ElementsAre(R"({"ad_type":"rewarded","placement":"lose_view","action":"canceled","connection":true})",
                            HasSubstr("watched")));
    EXPECT_THAT(Calls("Firebase", "video_ads_started"), Each(HasSubstr(R"("connection":"True")")));
    // Two shows leave two records each.
    EXPECT_THAT(Calls("DevToDev", "ad_watch"), SizeIs(4));
    // The video closed early was paid for as well, so both shows report revenue.
    EXPECT_THAT(Calls("Facebook", "ad_revenue_max"), SizeIs(2));
    EXPECT_THAT(Calls("Facebook", "fb_mobile_purchase"), IsEmpty());
}

TEST_F(AdvertisingTest, AClickIsReportedInsteadOfTheWatchAndKeepsTheReward) {
    Launch();
    Ads().TryShowRewardedVideo("win_view", Note());
    Tap("Picture");
    Tap("Continue");
    EXPECT_THAT(results, ElementsAre(true));
    // There is a single record: the click takes the place of "watched" instead of being added to
    // it.
    EXPECT_THAT(Calls("AppMetrica", "video_ads_watch"), ElementsAre(HasSubstr("clicked")));
}

TEST_F(AdvertisingTest, AVideoThatFailsToShowEndsWithoutRewardAndIsLoadedAgain) {
    Settings().ads.displayFails = true;
    Launch();
    Ads().TryShowRewardedVideo("win_view", Note());
    Wait(1);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(Calls("AppMetrica", "video_ads_watch"), ElementsAre(HasSubstr(R"("action":"none")")));
    // A failed show uses up the video, so this holds only if another was loaded within the second.
    EXPECT_TRUE(Ads().IsRewardedAvailable());
}

TEST_F(AdvertisingTest, InterstitialsArePacedByLevelRequestsAndCooldown) {
    auto& values = Settings().remoteConfig.values;
    values["ads_i_first_show_after_level"] = 3;
    values["ads_interstitial_requests_count"] = 2;
    values["ads_cooldown_after_showing_any_ad"] = 10;
    Launch();
    const auto request = [this](int level) { return Ads().TryShowInterstitial("level_restart", level, Note()); };

    // The requests are joined by ||, so the later ones are made only because the earlier ones
    // return false. The level set above keeps 1 and 2 out in any case.
    EXPECT_FALSE(request(1) || request(2) || request(3));
    Wait(10);
    // Ten seconds have passed, but level 2 is still below the first level allowed, 3.
    EXPECT_FALSE(request(2));
    EXPECT_TRUE(request(3));
    Tap("Continue");
    Wait(10);
    EXPECT_FALSE(request(4) || request(4));
    // A refused request also answers its callback, with false. Three requests, then one, the one
    // shown and two more give the seven entries.
    EXPECT_THAT(results, ElementsAre(false, false, false, false, true, false, false));

    Ads().SetNoAdsState(true);
    // Without ads the request succeeds at once and nothing is played, so the game's flow goes on
    // as after an ad.
    EXPECT_TRUE(request(4));
    EXPECT_FALSE(Ads().IsAdPlaying());
}

TEST_F(AdvertisingTest, WithoutFillLoadsBackOffAndTheButtonWaits) {
    Settings().ads.fill = false;
    Launch();
    GameObject& original = DefineTemplate("test/ad_button", R"({"Button": {}, "UIAdvertisementButton": {}})");
    const Button& button = *ProjectContext::Instance().GetContainer().Instantiate(original).GetComponent<Button>();

    // An answer takes about 0.3 seconds and the waits double from 2, so loads fall at about 0,
    // 2.3, 6.6 and 14.9 seconds: four within 17. The fifth is due at about 31.2.
    Wait(17);
    EXPECT_THAT(Calls("Ads", "REWARDED"), SizeIs(4));
    EXPECT_FALSE(button.IsInteractable());
    Settings().ads.fill = true;
    // Brings the total to 33 seconds, past the fifth load and its answer. Turning fill on does not
    // hasten that load; the button waits for it.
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
    // The root has no Button, so the two come in the order of the children.
    Button& skip = *buttons[0];
    Button& video = *buttons[1];

    // The click locks both buttons; the ad itself is shown by the test, in the next call to the
    // service.
    video.Click();
    EXPECT_FALSE(skip.IsInteractable() || video.IsInteractable());
    Ads().TryShowRewardedVideo("offer_view");
    Wait(0.3f);
    // Skip is released while the ad is still open. Video stays locked, since no new ad is loaded
    // yet.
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
    // The second ShowBanner, made after ads were turned off, must not reach the network.
    EXPECT_THAT(Calls("Ads", "ShowBanner"), SizeIs(1));
    EXPECT_THAT(Calls("Ads", "HideBanner"), SizeIs(1));
    // The flag stays true although the last thing the network was told is to hide the banner.
    EXPECT_TRUE(Ads().IsBannerShown());
}

TEST_F(AdvertisingTest, TheEmptyAdapterRewardsAtOnceAndNoAdapterNever) {
    Launch();
    EmptyAdAdapter empty;
    // Each adapter gets a service of its own, built by hand with the configs of the launched game.
    // The null one must still initialize, and its request must be answered with false instead of
    // being left open.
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

TEST_F(AdvertisingTest, APaidImpressionToldOnTheMainThreadIsReportedAheadOfTheQueuedShowCallbacks) {
    // With a dispatcher in the scene, the callbacks of a show are queued for an update instead of
    // being run on the spot.
    Spawn(R"({"MainThreadDispatcher": {}})");
    Launch();
    IAdAdapter& adapter = Resolve<ApplovinAdAdapter>();
    std::vector<std::string> heard;
    const auto noting = [&](const char* what) { return Callback<>(this, [&heard, what] { heard.push_back(what); }); };
    platform::IAdMediation::Instance().RewardedAds().Displayed.Add(this, [&] { heard.push_back("Displayed"); });
    adapter.AdRevenuePaid.Add(this, [&](const AdRevenueData&) { heard.push_back("revenue"); });
    adapter.ShowRewarded("win_view", {.started = noting("started"), .completion = noting("completion")});
    Tap("Continue");
    Wait(1);
    // The revenue event is raised on the main thread and passed on directly, so it overtakes
    // "started", which waits in the queue although the ad was displayed first.
    EXPECT_THAT(heard, ElementsAre("Displayed", "revenue", "started", "completion"));
}

/// The network calls back on a thread of its own, and a scene's dispatcher brings what the game hears to the main
/// thread.
class OffThreadAdsTest : public AdvertisingTest {
protected:
    void SetUp() override {
        // Runs before the test body and so before its Launch, when the network and the adapter are
        // set up.
        Settings().ads.offMainThread = true;
        Spawn(R"({"MainThreadDispatcher": {}})");
    }

    /// Notes a callback of the network, or what follows from one, with where it ran and whether it came later than
    /// the next update after the last callback. A callback made while a frame runs may come before or after that
    /// frame's update.
    void Mark(std::string_view what, bool isCallback = false) {
        // The network's callbacks note from its own thread.
        const std::scoped_lock lock(_marking);
        const int64_t frame = Time::FrameCount();
        const bool isMain = std::this_thread::get_id() == mainThread;
        // Frames are counted from the last callback, so a note in frame 43 after a callback in
        // frame 40 ends in "+3". A difference of 0 or 1 adds nothing, which is how a test expects
        // a plain "started main".
        const int64_t frames = frame - _lastCallback;
        trace.push_back(isCallback || frames <= 1
                            ? fmt::format("{} {}", what, isMain ? "main" : "elsewhere")
                            : fmt::format("{} {} +{}", what, isMain ? "main" : "elsewhere", frames));
        // Notes that follow from a callback do not move the mark, so several in a row are all
        // measured from the same callback.
        if (isCallback) _lastCallback = frame;
    }

    // Marks these as callbacks, so each restarts the count of frames for the notes after it.
    void HearCallbacks(platform::IFullScreenAds& ads) {
        ads.Displayed.Add(this, [this] { Mark("Displayed", true); });
        ads.Clicked.Add(this, [this] { Mark("Clicked", true); });
        ads.ReceivedReward.Add(this, [this] { Mark("ReceivedReward", true); });
        ads.Hidden.Add(this, [this] { Mark("Hidden", true); });
        ads.Loaded.Add(this, [this] { Mark("Loaded", true); });
        ads.LoadFailed.Add(this, [this] { Mark("LoadFailed", true); });
    }

    /// Notes each load of that format that the network is asked for.
    void HearLoads(std::string_view format) {
        // Listens to the journal of calls to the services, so a load is noted when the network is
        // asked and not when it answers. To catch the first load, this has to be set up before
        // Launch.
        platform::ServiceJournal::Recorded().Add(this, [this, format](const Json& line) {
            if (line.Find("call")->AsString() == "Load" && line.Find("name")->AsString() == format) {
                Mark("Load");
                loadTimes.push_back(Time::Now());
            }
        });
    }

    std::vector<std::string> trace;
    std::vector<float> loadTimes;
    // Set when the fixture is constructed, on the thread that runs the tests.
    const std::thread::id mainThread = std::this_thread::get_id();

private:
    // Guards trace and the frame of the last callback, which the network's thread and the main
    // thread both write.
    std::mutex _marking;
    // Until the first callback, frames are counted from 0, so early notes usually carry a suffix.
    int64_t _lastCallback = 0;
};

TEST_F(OffThreadAdsTest, TheShowIsToldOnTheMainThreadAtTheNextUpdateInTheOrderOfTheCallbacks) {
    Launch();
    IAdAdapter& adapter = Resolve<ApplovinAdAdapter>();
    HearCallbacks(platform::IAdMediation::Instance().RewardedAds());
    HearLoads("REWARDED");
    adapter.RewardedLoaded.Add(this, [this] { Mark("RewardedLoaded"); });
    // Every callback of the show is noted, so a dismiss or a fail that should not come would turn
    // up in the trace as well.
    const auto noting = [this](const char* what) { return Callback<>(this, [this, what] { Mark(what); }); };
    adapter.ShowRewarded("win_view", {.started = noting("started"),
                                      .clicked = noting("clicked"),
                                      .success = noting("success"),
                                      .dismiss = noting("dismiss"),
                                      .fail = noting("fail"),
                                      .completion = noting("completion")});
    Tap("Picture");
    Tap("Continue");
    Wait(1);

    // The reward is told only once the ad is hidden: "success" follows "Hidden", not
    // "ReceivedReward". The next load begins after the completion. As no entry has a suffix, each
    // was heard by the next update.
    EXPECT_THAT(trace, ElementsAre("Displayed elsewhere", "started main", "Clicked elsewhere", "clicked main",
                                   "ReceivedReward elsewhere", "Hidden elsewhere", "success main", "completion main",
                                   "Load main", "Loaded elsewhere", "RewardedLoaded main"));
}

TEST_F(OffThreadAdsTest, TheFacadeRecordsWhatTheCallbacksTell) {
    Launch();
    // The taps are made in order. A video that is clicked and then watched to the end counts as a
    // success but is recorded as "clicked".
    const struct {
        EAdType type;
        std::vector<std::string> taps;
        bool isSuccess;
        const char* action;
    } cases[] = {{EAdType::REWARDED, {"Picture", "Continue"}, true, "clicked"},
                 {EAdType::REWARDED, {"Close"}, false, "canceled"},
                 {EAdType::INTERSTITIAL, {"Continue"}, true, "watched"}};
    for (const auto& show : cases) {
        SCOPED_TRACE(show.action);
        // Outcomes add up over the cases, and the check below expects exactly one.
        results.clear();
        const bool isShown = show.type == EAdType::REWARDED ? Ads().ShowRewardedVideo("win_view", Note())
                                                            : Ads().ShowInterstitial("win_view", Note());
        ASSERT_TRUE(isShown);
        for (const std::string& name : show.taps) Tap(name);
        EXPECT_THAT(results, ElementsAre(show.isSuccess));
        // The journal keeps the records of the earlier cases, so the last one belongs to this
        // show.
        EXPECT_THAT(Calls("AppMetrica", "video_ads_watch").back(),
                    HasSubstr(fmt::format(R"("action":"{}")", show.action)));
        // Lets the next ad load, or the show in the next case would return false.
        Wait(1);
    }
}

TEST_F(OffThreadAdsTest, FailedLoadsBackOffOnTheMainThreadUntilOneSucceeds) {
    Settings().ads.fill = false;
    // Comes before Launch so that the first load is noted; the waits below are counted from it.
    HearLoads("REWARDED");
    Launch();
    Wait(16);
    Settings().ads.fill = true;
    // The waits of 2, 4, 8 and 16 seconds with their answers put the fifth load at a little over
    // 31 seconds. At 33 it has succeeded.
    Wait(17);
    ASSERT_TRUE(Ads().IsRewardedAvailable());
    // The video already loaded can still be shown; it is the load after it that fails.
    Settings().ads.fill = false;
    Ads().ShowRewardedVideo("win_view", Note());
    Tap("Close");
    // Covers the failed answer and the first wait of 2 seconds, but not the next wait of 4.
    Wait(3);

    std::vector<float> waits;
    for (size_t load = 1; load < loadTimes.size(); ++load) waits.push_back(loadTimes[load] - loadTimes[load - 1]);
    // Each answer takes 0.3 s, and a frame passes before the wait begins.
    const float answer = Settings().ads.delay + FRAME;
    // Seven loads: five up to the one that succeeds, one after the show and its first retry.
    // waits[4] spans the show itself and is not checked.
    ASSERT_THAT(waits, SizeIs(6));
    // ldexp(1, load + 1) is 2 to the power of load + 1: 2, 4, 8 and 16 seconds.
    for (const int load : {0, 1, 2, 3}) EXPECT_NEAR(waits[load], answer + std::ldexp(1.0f, load + 1), 0.05f) << load;
    // The wait is back at 2 seconds, so a successful load starts the series over.
    EXPECT_NEAR(waits[5], answer + 2, 0.05f);
    // Only the start is compared, because no callback is marked here and the suffix grows with the
    // frame.
    EXPECT_THAT(trace, Each(StartsWith("Load main")));
}

TEST_F(OffThreadAdsTest, PaidImpressionsAreReportedAndSummedOnTheMainThread) {
    Settings().ads.revenue = 0.25;
    Launch();
    std::vector<std::string> reports;
    platform::ServiceJournal::Recorded().Add(this, [this, &reports](const Json& line) {
        const std::string name = line.Find("name")->AsString();
        // Keeps just the two kinds of record that carry an impression's revenue.
        if (name != "ad_revenue_max" && line.Find("call")->AsString() != "LogAdRevenue") return;
        reports.push_back(fmt::format("{} {}", line.Find("service")->AsString(),
                                      std::this_thread::get_id() == mainThread ? "main" : "elsewhere"));
    });
    for (const char* answer : {"Continue", "Close"}) {
        ASSERT_TRUE(Ads().ShowRewardedVideo("win_view", Note()));
        Tap(answer);
        Wait(1);
    }
    // Two shows with two reports each give four. The space before "main" separates the service's
    // name from the thread.
    EXPECT_THAT(reports, AllOf(SizeIs(4), Each(EndsWith(" main"))));
    EXPECT_EQ(Preferences::GetCount("facebook_ads_cumulative_amount"), 2);
    // The totals kept in Preferences cover both shows: 2 * 0.25 = 0.5.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("facebook_ads_cumulative_revenue"), 0.5f);
}

TEST_F(OffThreadAdsTest, ACallbackUnderWayWhenTheGameEndsIsOverBeforeAnythingIsFreed) {
    Launch();
    // Observes the adapter without keeping it alive, so the callback can tell whether it has been
    // freed.
    const engine::Ref<ApplovinAdAdapter> adapter = &Resolve<ApplovinAdAdapter>();
    // Atomic, because the network's thread and the main thread both use these two flags.
    std::atomic<bool> isEntered = false;
    std::atomic<bool> isEnding = false;
    bool isAdapterLeft = false;
    platform::IAdMediation::Instance().RewardedAds().Displayed.Add(this, [&] {
        isEntered = true;
        while (!isEnding) std::this_thread::yield();
        // Well into the game's end, if that did not wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Runs on the network's thread while the game is ending. The Ref must still hold and
        // Preferences must still accept a value, so Quit has to wait for this callback before it
        // frees anything.
        isAdapterLeft = adapter;
        Preferences::SetInt("late_callback", 1);
    });
    Ads().ShowRewardedVideo("win_view", Note());
    // The callback's thread may be slow to start on a busy machine, so each frame also gives it some real time.
    ASSERT_TRUE(RunUntil([&] {
        if (!isEntered) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return isEntered.load();
    }));
    // Must be set before Quit: the callback spins until it is, and a Quit that waits for the
    // callback would never return.
    isEnding = true;
    Quit();
    // The plain bool may be read here because the callback has to be over once Quit returns.
    EXPECT_TRUE(isAdapterLeft);
    EXPECT_EQ(Preferences::GetInt("late_callback"), 1);
}
