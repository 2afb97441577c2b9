/*
 * Checks how the stored record of the last level is read and written back, for a record with
 * missing and unknown members and for a damaged one.
 */
#include "game/record/game_prefs_controller.h"

#include "engine/system/preferences.h"
#include "support/engine_test.h"

using namespace game;

namespace {

using GamePrefsControllerTest = EngineTest;

TEST_F(GamePrefsControllerTest, MissingMembersAreFilledAndUnknownOnesDropped) {
    Preferences::SetString("last_level_data", R"({"LevelNumber":4,"State":5,"GunId":77,"Colour":"red"})");
    GamePrefsController prefs;
    prefs.Initialize();
    prefs.Save();

    // The whole text is compared, so the order of the members is held as well. The three given
    // values survive, and the others get zero, false or empty text.
    EXPECT_EQ(Preferences::GetString("last_level_data"),
              R"({"GameType":"","AbsoluteTryNum":0,"LevelName":"","LevelNumber":4,"LevelType":0,)"
              R"("IsGameStartedButNotCompleted":false,"Duration":0,"Progress":0,"State":5,"GunId":77,"LevelTry":0})");
}

TEST_F(GamePrefsControllerTest, ADamagedRecordIsLoggedAndReadsAsEmpty) {
    Preferences::SetString("last_level_data", R"({"LevelNumber":4,"Duration":"long"})");
    GamePrefsController prefs;
    prefs.Initialize();

    // Only Duration has the wrong type, yet the valid LevelNumber 4 is given up too: a record is
    // taken whole or not at all.
    EXPECT_EQ(prefs.LastLevel().LevelNumber, 0);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::StartsWith("GamePrefsController->TryLoadLevelData: [")));
}

} // namespace
