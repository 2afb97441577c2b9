/*
 * Checks which offers and which rating request appear when the player comes to the menu, and how
 * the passes are counted. The fixture records the show commands of those views, and the tests set
 * how often an offer is due before they launch. PopUpsAfter then ends a run as a loss or a win and
 * returns what was shown on the way back.
 */
#include "engine/system/preferences.h"
#include "engine/ui/views/views.h"
#include "game/flow/game_level_finisher_controller.h"
#include "game/popups/game_pop_ups_data_storage.h"
#include "platform/stand_ins/stand_in_settings.h"
#include "support/game/level_test.h"

using namespace game;
using testing::ElementsAre;

namespace {

class GamePopUpsTest : public LevelTest {
protected:
    GamePopUpsTest() {
        DefineCampaign({Level("street", {Segment(CheckpointAt(0, "", 1000))}, 1)});
        // The number lies past the one level of the campaign, which therefore serves every run by
        // repeating.
        Preferences::SetInt("saved_level_num", 20);
        Views::Commanded().Add(this, [this](const ViewCommand& view) {
            // Other views are shown as well; the filter keeps just offers and the rating, so the
            // tests can compare complete lists.
            if (view.IsShow() && (view.category == "Offer" || view.name == "RateUs")) events.emplace_back(view.name);
        });
    }

    static void ShowEvery(const std::string& offer, int passes) {
        platform::StandInSettings::Get().remoteConfig.values[offer + "_show_every_n_level"] = passes;
    }

    /// What pops up after a run that ends in that way.
    std::vector<std::string> PopUpsAfter(void (GameLevelFinisherController::*stop)()) {
        StartRun();
        (Resolve<GameLevelFinisherController>().*stop)();
        // Drops what was recorded up to the end of the run, so that the result holds this return
        // to the menu alone.
        events.clear();
        Resolve<GameController>().NextLevel();
        GoToMenu();
        return events;
    }
};

TEST_F(GamePopUpsTest, AllOffersComeFirstThenOneThatIsDueAndAfterAWinTheRating) {
    ShowEvery("iap_weapon_offer", 0);
    ShowEvery("iap_weapon_noads_offer", 2);
    LaunchToMenu();
    // The launch shows both offers at once; each later pass shows one.
    EXPECT_THAT(events, ElementsAre("Weapon", "WeaponNoAds"));

    EXPECT_THAT(PopUpsAfter(&GameLevelFinisherController::StopWithLose), ElementsAre("Weapon"));
    EXPECT_THAT(PopUpsAfter(&GameLevelFinisherController::StopWithLose), ElementsAre("WeaponNoAds"));
    EXPECT_THAT(PopUpsAfter(&GameLevelFinisherController::StopWithWin), ElementsAre("Weapon", "RateUs"));
    // The launch counts as 1 and the three runs bring it to 4.
    EXPECT_EQ(GamePopUpsDataStorage::GetAttemptsToRequest(), 4);
}

TEST_F(GamePopUpsTest, AnUnknownOfferIsLoggedAndThePassGoesOn) {
    Content::Define("configs/flow/pop_ups.json", R"({"_offers": [{"_type": "unheard_of"}, {"_type": "weapon"}]})");
    Preferences::SetInt("game_popups/attempts_to_request", 7);
    LaunchToMenu();

    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("unheard_of")));
    EXPECT_THAT(events, ElementsAre("Weapon"));
    // The stored 7 does not carry over: the launch starts the count again at 1.
    EXPECT_EQ(GamePopUpsDataStorage::GetAttemptsToRequest(), 1);
}

} // namespace
