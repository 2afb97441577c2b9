/*
 * Puts a ready-made save in a temporary data folder and starts the game's application over it.
 * Each Quit restarts over the same folder, so what one launch saves is there for the next, until
 * the destructor removes it.
 */
#include "faults/fault_test.h"

#include "engine/system/preferences_store.h"
#include "game/flow/game_level_finisher_controller.h"

namespace {

/// Progress, and the keys that a level or two of play would not write. The game adds the others.
constexpr const char* VETERAN = R"({
    "floats": {"Currency_Soft": 1234.0, "facebook_ads_cumulative_revenue": 0.25},
    "ints": {
        "saved_level_num": 12, "tutorial_WEAPON_UNLOCK_finished": 1, "BossPresentationData_SLENDER": 1,
        "Weapons_a_skin__MP5": 1, "skin_seen_MP5": 1, "WEAPON_UPGRADE_INDEX_MP5": 2,
        "WEAPON_UPGRADE_INDEX_HUNTING_RIFLE": 1, "weapons_rent/attempts_to_request_rent": 1,
        "adsBought": 1, "IAP_purchase_applied_no_ads": 1, "IAP_purchase_applied_soft_pack": 2,
        "facebook_ads_cumulative_amount": 3, "rateus/was_rated": 0, "rateus/request_level": 5,
        "vibrations_on": 0, "is_effects_enabled": 1
    },
    "strings": {
        "Weapons_current_skin": "MP5", "weapons_init_first_skin_Weapons": "M1911",
        "Weapons_tags_a_skin__MP5": "AwM=|new", "rateus/version": "0.9", "rateus/request_timestamp": "5250000000000000000",
        "IAP_purchase_in_process": "[]", "IAP_purchase_transaction_soft_pack": "1.1"
    }
})";

} // namespace

FaultTest::FaultTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "holdout-faults-XXXXXX";
    // mkdtemp fills in the X's inside the string itself, so it needs a writable buffer.
    dataFolder = mkdtemp(pattern.data());
    // Written before Quit, which hands this folder to the restarted game.
    PreferencesFile(dataFolder).Write(*ParsePreferences(VETERAN));
    Quit();
}

FaultTest::~FaultTest() {
    // The game goes first, while its folder still exists; the base class would destroy it only
    // after the removal.
    application.reset();
    std::filesystem::remove_all(dataFolder);
}

void FaultTest::WinLevel() {
    StartRun();
    RunSeconds(0.2f);
    Resolve<game::GameLevelFinisherController>().StopWithWin();
    GoToMenu();
}

// A reference to live values: copy them to compare across a restart.
const PreferenceValues& FaultTest::Stored() { return PreferencesStore::Current().Values(); }
