#pragma once

#include <filesystem>

#include "engine/system/preferences_file.h"
#include "support/game/game_test.h"

/// The whole game over a data folder of its own, which holds the save of a player who has seen most of the game.
class FaultTest : public GameTest {
protected:
    static constexpr int VETERAN_LEVEL = 12;

    FaultTest();
    ~FaultTest() override;

    /// Ends the game, saving, and makes ready for its next launch.
    void Quit() { Restart({.dataFolder = dataFolder}); }
    /// From the menu through a run that is declared won, and back to the menu.
    void WinLevel();
    static const PreferenceValues& Stored();

    std::filesystem::path dataFolder;
};
