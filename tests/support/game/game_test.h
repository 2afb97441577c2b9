#pragma once

#include "bot/bot.h"
#include "support/engine_test.h"

using namespace playtest;

/// Runs the whole game from a fresh install. Write preferences first if the test needs a later state.
class GameTest : public EngineTest {
protected:
    /// Launches the game and taps through whatever stands before the menu.
    void LaunchToMenu();
    /// Leaves whatever screen is up, playing a run to its end if one is under way.
    void GoToMenu();
    void StartRun();
    /// The bot plays until the condition holds. False when it did not in that much game time.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float seconds = 300);
    /// A real tap on the visible object of that name, and the frames it takes to arrive.
    void Tap(std::string_view name);

    /// From the game scene's container or the project's.
    template <class T>
    T& Resolve() {
        return *GameProbe::Find<T>();
    }

private:
    bool ActUntil(void (Bot::*act)(), const std::function<bool()>& condition, float seconds);

    Bot _bot{1, false};
};
