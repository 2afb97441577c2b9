/*
 * Drives the menu, gameplay and result screens with taps, back keys and videos, and checks where
 * the flow leads and what it pays. A test starts from a running level, ends it through the
 * finisher and compares the active node, the visible objects and the soft balance. Expected
 * balances are worked out from the economy before the payment, so they follow its configuration.
 * Screens, payments and videos take simulated time, which is why nearly every step is followed by
 * a wait that the next check depends on.
 */
#include "enemies/zombie/zombie.h"
#include "engine/system/application.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/flow/back_key_catcher.h"
#include "engine/ui/flow/flow_controller.h"
#include "engine/ui/flow/signals.h"
#include "engine/ui/inspector.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/views/views.h"
#include "engine/ui/widgets/button.h"
#include "foundation/currency/currencies_controller.h"
#include "foundation/sounds/sfx_manager.h"
#include "game/flow/game_level_finisher_controller.h"
#include "meta/economy/economy_controller.h"
#include "meta/fillbox/ui_skins_fillbox_view.h"
#include "meta/skins/skin_state.h"
#include "platform/stand_ins/stand_in_settings.h"
#include "services/advertising/advertisement.h"
#include "support/game/level_test.h"
#include "ui/results/ui_level_win_view.h"
#include "ui/widgets/ui_currency_updater.h"

using testing::Contains;

namespace {

class ScreensTest : public LevelTest {
protected:
    void SetUp() override {
        platform::StandInSettings::Get().remoteConfig.values["weapons_free_unlock_with_ads"] = false;
        Play(CheckpointAt(2, ZombieAt(-2, 16) + "," + ZombieAt(2, 16)));
        RunSeconds(0.5f);
    }

    std::string Node() { return Resolve<FlowController>().ActiveNode()->Name(); }
    float Balance() { return Resolve<foundation::CurrenciesController>().GetCurrency("Soft")->Amount(); }
    meta::EconomyController& Economy() { return Resolve<meta::EconomyController>(); }
    game::GameLevelFinisherController& Finisher() { return Resolve<game::GameLevelFinisherController>(); }
    // Dereferences what it finds, so the button has to be visible at the time of the call.
    static Button& ButtonNamed(std::string_view name) {
        return *Ref<GameObject>(Inspector::FindVisible(name))->GetComponent<Button>();
    }

    void PressBack() {
        BackKeyCatcher::DispatchBackKey();
        // Gives the flow time to settle, so that callers can check the active node right after the
        // call.
        RunSeconds(0.6f);
    }

    void WatchVideo(std::string_view button) {
        RunSeconds(1);
        // A fatal failure leaves only this helper; the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(RunUntil([this] { return Resolve<services::Advertisement>().IsRewardedAvailable(); }));
        Button& offer = ButtonNamed(button);
        // Two clicks with no frame between them: the second must neither start another video nor
        // earn a second reward.
        offer.Click();
        offer.Click();
        // Long enough for the video to reach the point where it can be closed.
        RunSeconds(8);
        Tap("Close");
        RunSeconds(1.5f);
    }
};

TEST_F(ScreensTest, AWinPaysOnceHoweverEarlyAndOftenItIsLeft) {
    // The first round leaves the screen while it is still appearing, the second after it has
    // settled.
    for (const float secondsShown : {0.2f, 2.0f}) {
        StartRun();
        // Read before the win, which raises both the balance and the level number that the reward
        // is looked up by.
        const float expected = Balance() + Economy().GetLevelReward(Levels().CurrentLevelNumber());
        Finisher().StopWithWin();
        RunSeconds(secondsShown);
        Button& leave = ButtonNamed("Continue");
        // The second click arrives before the first has taken the player away, which is when a
        // double payment could happen.
        leave.Click();
        leave.Click();
        RunSeconds(2);
        EXPECT_NE(Node(), "Win");
        EXPECT_EQ(Balance(), expected);
    }
}

TEST_F(ScreensTest, AVideoMultipliesTheWinOnce) {
    const int extra = Economy().GetLevelWinWithAdReward(0);
    // The video adds to the normal reward and does not replace it: with 50 for the level and 100
    // for the video, the balance must rise by 150.
    const float expected = Balance() + Economy().GetLevelReward(0) + extra;
    Finisher().StopWithWin();
    RunSeconds(1);
    EXPECT_THAT(Inspector::VisibleTexts(), Contains(fmt::format("+{}$", extra)));

    WatchVideo("Multiply");
    EXPECT_EQ(Balance(), expected);
    // Once the video is paid, both earlier choices are gone and Next is the way on, so the offer
    // cannot be taken twice.
    EXPECT_FALSE(Inspector::FindVisible("Multiply"));
    EXPECT_FALSE(Inspector::FindVisible("Continue"));
    Tap("Next");
    GoToMenu();
    // Compared again in the menu, to catch a payment made on leaving the screen.
    EXPECT_EQ(Balance(), expected);
}

TEST_F(ScreensTest, ALossPaysOnlyForAVideoAndOffersItAgainNextTime) {
    const float before = Balance();
    Finisher().StopWithLose();
    RunSeconds(1);
    // The loss alone must pay nothing, even after its screen has been up for a second.
    EXPECT_EQ(Balance(), before);

    WatchVideo("Prize");
    EXPECT_EQ(Balance(), before + Economy().GetLevelLoseWithAdReward(0));
    EXPECT_FALSE(Inspector::FindVisible("Restart"));
    Tap("Next");
    StartRun();
    Finisher().StopWithLose();
    RunSeconds(1);
    // Having used the offer on the last loss must not use it up for this one.
    EXPECT_TRUE(Inspector::FindVisible("Restart") && Inspector::FindVisible("Prize"));
    // A loss does not advance the campaign, so the second run was on the same first level.
    EXPECT_EQ(Levels().CurrentLevelNumber(), 0);
}

TEST_F(ScreensTest, TheLoseScreenAdvisesAnUpgradeOnlyWhereTheMenuOffersOne) {
    for (const bool isOnboarding : {false, true}) {
        // SetUp has already started a campaign of its own, which has to go before another is
        // defined.
        Restart();
        const std::string segment = Segment(CheckpointAt(2, ZombieAt(-2, 16)));
        // The field is appended to the level's JSON, hence the leading comma; fmt writes a bool as
        // true or false, which is valid there as it stands.
        DefineCampaign({Level("only", {segment}, 1) + fmt::format(R"(, "_isOnboarding": {})", isOnboarding)});
        LaunchToMenu();
        StartRun();
        Finisher().StopWithLose();
        RunSeconds(1.5f);
        EXPECT_EQ(Inspector::FindVisible("Advice") != nullptr, !isOnboarding) << isOnboarding;
    }
}

TEST_F(ScreensTest, TheBackKeyPausesResumesAndLeavesAResult) {
    PressBack();
    EXPECT_EQ(Node(), "Settings");
    // Opening the settings from a run is a pause, so the scale must be 0 here and back at 1 after
    // the second press.
    EXPECT_EQ(Time::Scale(), 0);
    PressBack();
    EXPECT_EQ(Node(), "Gameplay");
    EXPECT_EQ(Time::Scale(), 1);

    Finisher().StopWithLose();
    RunSeconds(1);
    PressBack();
    // Polls for the menu, because leaving a result may take longer than the wait inside PressBack.
    EXPECT_TRUE(RunUntil([this] { return Node() == "Menu"; }));
}

TEST_F(ScreensTest, TheBackKeyLeavesTheGameFromTheBareMenuOnly) {
    // SetUp leaves a run going, which has to end before the menu can be reached.
    Finisher().StopWithLose();
    GoToMenu();
    for (const char* screen : {"Settings", "Store"}) {
        Resolve<FlowController>().GoToNode(screen);
        RunSeconds(0.6f);
        PressBack();
        EXPECT_EQ(Node(), "Menu");
        // Back on a screen above the menu may only close that screen. Sending the game to the
        // background is left to the next press, made on the menu itself.
        EXPECT_FALSE(Application::Current().TakeBackgroundRequest()) << screen;
    }
    PressBack();
    EXPECT_TRUE(Application::Current().TakeBackgroundRequest());
}

TEST_F(ScreensTest, AnIdlePlayerGetsTheHintAlsoAfterABossWasPresented) {
    // The level has no boss, so the start and the end of the presentation are signalled by hand.
    // The hint has to survive this interruption and come from idleness alone afterwards.
    Signals::Send("gameplay", "bosspresentation", true);
    RunSeconds(1);
    Signals::Send("gameplay", "bosspresentation", false);
    EXPECT_TRUE(RunUntil([] { return Inspector::FindVisible("Hint/Hand") != nullptr; }, 15));
    EXPECT_EQ(Node(), "Gameplay");
}

TEST_F(ScreensTest, TheSoundSwitchMirrorsItsService) {
    Tap("Settings");
    RunSeconds(0.6f);
    Tap("Sound");
    EXPECT_FALSE(Resolve<foundation::SFXManager>().IsSoundsEnabled());
    EXPECT_FALSE(Inspector::FindVisible("Sound/On"));
    // Changed through the service and not by a tap: the switch has to follow the service and keep
    // no state of its own. It gets one frame to do so.
    Resolve<foundation::SFXManager>().SetSoundsEnabled(true);
    RunFrames();
    EXPECT_TRUE(Inspector::FindVisible("Sound/On"));
    EXPECT_FALSE(Inspector::FindVisible("RestorePurchases"));
}

TEST_F(ScreensTest, TheCurrencyCounterEndsOnTheLatestBalance) {
    const GameObject& original = DefineTemplate("counter", R"({"extends": "ui/widgets/currency_counter"})");
    const Text& figure = *GameProbe::SceneContainer()->Instantiate(original).GetComponentInChildren<Text>();
    foundation::CurrencyController& soft = *Resolve<foundation::CurrenciesController>().GetCurrency("Soft");
    for (const float balance : {120, 420}) {
        RunSeconds(0.3f);
        soft.Set(balance, false);
    }
    // No frame has run since 420 was set, so the figure still shows the first balance, which it
    // had 0.3 seconds to reach.
    EXPECT_EQ(figure.GetText(), "120");
    RunSeconds(1);
    EXPECT_EQ(figure.GetText(), "420");
    // Any scaling that accompanies a change must have run out and left the text at its normal
    // size.
    EXPECT_EQ(figure.GetTransform().LocalScale(), Math::One);
}

TEST_F(ScreensTest, ANewTintGoesOnFromTheColourOfTheLastAndSwitchingTheCounterOffEndsWhatMovesIt) {
    const GameObject& original = DefineTemplate("counter", R"({"extends": "ui/widgets/currency_counter",
                       "patch": {".": {"UICurrencyUpdater": {"_useColorChanging": true}}}})");
    GameObject& counter = GameProbe::SceneContainer()->Instantiate(original);
    const Text& figure = *counter.GetComponentInChildren<Text>();
    // Taken before the first change, as the reference for every tint below.
    const Color authored = figure.GetColor();
    foundation::CurrencyController& soft = *Resolve<foundation::CurrenciesController>().GetCurrency("Soft");
    RunFrames();

    soft.Set(soft.Amount() + 100, false);
    RunSeconds(0.3f);
    EXPECT_GT(figure.GetColor().g, authored.g) << "an earning tints it green";
    const Color earned = figure.GetColor();
    soft.Set(soft.Amount() - 50, false);
    // Checked before any frame runs: setting a new balance must not by itself throw the colour
    // back to the authored one.
    EXPECT_EQ(figure.GetColor(), earned) << "the green is left where it was, not ended";
    // Steps frame by frame through the change from green to red, because a single frame of the
    // authored colour would be seen as a flash.
    for (float played = 0; played < 0.5f; played += FRAME) {
        RunFrames();
        const Color now = figure.GetColor();
        // The largest difference of any one channel, so a tint counts whichever channel carries
        // it: from (1, 1, 1) to (0.8, 1, 0.8) it is 0.2.
        const float fromAuthored =
            std::max({std::abs(now.r - authored.r), std::abs(now.g - authored.g), std::abs(now.b - authored.b)});
        ASSERT_GT(fromAuthored, 0.05f) << "no frame between two tints shows the authored colour, at " << played;
    }
    // Red is measured against green and compared with the same gap in the authored colour, so the
    // check does not depend on what that colour is.
    EXPECT_GT(figure.GetColor().r - figure.GetColor().g, authored.r - authored.g) << "a purchase tints it red";

    auto& rect = *counter.GetComponent<RectTransform>();
    const Vector2 position = rect.AnchoredPosition();
    const Vector2 size = rect.SizeDelta();
    counter.GetComponent<ui::UICurrencyUpdater>()->Shake();
    UITweens::Resize(rect, size * 2.0f, 1);
    RunSeconds(0.3f);
    counter.SetActive(false);
    // The two movements end differently. The shake returns to its starting position, while the
    // resize, stopped at 0.3 of its 1 second, jumps to its final size and does not freeze halfway.
    EXPECT_EQ(rect.AnchoredPosition(), position);
    EXPECT_EQ(rect.SizeDelta(), size * 2.0f);
}

TEST_F(ScreensTest, TheCounterCountsKillsAndStartsAgainAfterARestart) {
    EXPECT_THAT(Inspector::VisibleTexts(), Contains("0/2"));
    Kill(*Zombies().front());
    RunSeconds(0.5f);
    EXPECT_THAT(Inspector::VisibleTexts(), Contains("1/2"));

    Tap("Restart");
    StartRun();
    RunSeconds(0.5f);
    // The kill of the abandoned run must not be carried over; the total is still the two zombies
    // of the level.
    EXPECT_THAT(Inspector::VisibleTexts(), Contains("0/2"));
}

TEST_F(ScreensTest, TheStoreOfTheWinScreenLeadsOnToTheNextLevelWithoutPayingAgain) {
    Finisher().StopWithWin();
    RunSeconds(1);
    const float paid = Balance();
    // The button is switched on by hand, so the test does not depend on whether this particular
    // win would offer the store.
    InWorld<ui::UILevelWinView>().front()->GetTransform().Find("Store")->GetObject().SetActive(true);
    RunSeconds(1);
    Tap("Store");
    RunSeconds(1);
    EXPECT_EQ(Node(), "WinStore");
    PressBack();
    // Back from this store leads to the menu and not to the win screen, with the win already
    // counted: the level number is 1 and the balance is unchanged.
    ASSERT_TRUE(RunUntil([this] { return Node() == "Menu"; }));
    EXPECT_EQ(Levels().CurrentLevelNumber(), 1);
    EXPECT_EQ(Balance(), paid);
}

/// The win that fills the fill box, while its weapon has to be claimed.
class ClaimTest : public ScreensTest {
protected:
    // Leaves out the start of the base class, because the unlock flag and the ad settings have to
    // be in place before Play.
    void SetUp() override {}

    void WinTheWeapon(bool hasVideos, std::string_view claimButton = "ClaimWithVideo") {
        platform::StandInSettings::Get().remoteConfig.values["weapons_free_unlock_with_ads"] = true;
        platform::StandInSettings::Get().ads.fill = hasVideos;
        Play(CheckpointAt(2, ZombieAt(0, 16)));
        // The number of wins it takes depends on the content of the box, so it keeps winning until
        // the claim button shows and returns with that win screen still open. The limit of ten
        // turns an offer that never comes into a failure.
        for (int wins = 0; wins < 10; ++wins) {
            Finisher().StopWithWin();
            RunSeconds(3);
            if (Inspector::FindVisible(claimButton)) return;
            StartRun();
        }
        FAIL() << "no weapon was offered";
    }
};

TEST_F(ClaimTest, TheVideoUnlocksTheWeaponAndLeavesTheScreen) {
    WinTheWeapon(true);
    // Fetched before the video, because the screen that holds the view is left afterwards.
    const meta::ISkin& weapon = *InWorld<meta::UISkinsFillboxView>().front()->CurrentSkin();
    // While a video is there to claim the weapon, the ways past it are hidden; the test without a
    // video expects Continue to be there.
    EXPECT_FALSE(Inspector::FindVisible("Continue") || Inspector::FindVisible("Multiply"));
    WatchVideo("ClaimWithVideo");
    EXPECT_TRUE(Resolve<meta::SkinState>().IsAvailable(weapon));
    EXPECT_NE(Node(), "Win");
}

TEST_F(ClaimTest, AFreeWeaponIsTakenWithOneTapAndTheWinStillPaysOnce) {
    WinTheWeapon(false, "Claim");
    const meta::ISkin& weapon = *InWorld<meta::UISkinsFillboxView>().front()->CurrentSkin();
    // Read while the weapon is on offer, when the win itself has been paid, so a payment repeated
    // by the claim or by leaving would show.
    const float paid = Balance();
    Tap("Claim");
    GoToMenu();
    EXPECT_TRUE(Resolve<meta::SkinState>().IsAvailable(weapon));
    EXPECT_EQ(Balance(), paid);
}

TEST_F(ClaimTest, WithoutAVideoThereIsStillAWayOn) {
    WinTheWeapon(false);
    Tap("Continue");
    EXPECT_TRUE(RunUntil([this] { return Node() == "Menu"; }));
}

TEST_F(ClaimTest, AWonLevelFillsTheBoxFromBeforeItToAfterItAndTheWinThatFillsItOffersTheWeapon) {
    // The first weapon to win is the second level's, so each of these wins fills half the box.
    platform::StandInSettings::Get().remoteConfig.values["weapons_free_unlock_with_ads"] = false;
    platform::StandInSettings::Get().ads.fill = true;
    Play(CheckpointAt(2, ZombieAt(0, 16)));
    const auto barText = [] {
        const Ref<Transform> label = InWorld<ui::UILevelWinView>().front()->GetTransform().Find("Fillbox/Bar/Label");
        // A missing bar becomes a readable text, so it shows up as a failed comparison and not as
        // a null access.
        return label ? label->GetObject().GetComponent<Text>()->GetText() : "no bar";
    };
    const struct {
        const char* atShow;
        const char* filled;
        const char* title;
        bool isClaimOffered;
    } wins[] = {{"0%", "50%", "NEXT GUN:", false}, {"50%", "100%", "UNLOCKED:", true}};
    for (const auto& win : wins) {
        std::string atShow;
        // Reads the bar at the moment the run finishes, before its filling has had a frame to move
        // it.
        Finisher().Finished.Add(this, [&](auto) { atShow = barText(); });
        ASSERT_TRUE(PlayUntil([] { return Views::IsVisible("Game/Win"); }));
        // The handler refers to a string that lives for one round only, so it is removed in the
        // same round.
        Finisher().Finished.RemoveAll(this);
        RunSeconds(1.5f);
        // The rounds join up: the first goes from 0% to 50%, and the second has to start at 50%,
        // not at zero and not already full.
        EXPECT_EQ(atShow, win.atShow);
        EXPECT_EQ(barText(), win.filled);
        EXPECT_THAT(Inspector::VisibleTexts(), Contains(win.title));
        EXPECT_EQ(Inspector::FindVisible("Claim") || Inspector::FindVisible("ClaimWithVideo"), win.isClaimOffered);
        Tap("Continue");
        StartRun();
    }
}

} // namespace
