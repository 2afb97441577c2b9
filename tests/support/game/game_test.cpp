/*
 * Lets a bot play in turns of one action and one frame until a condition holds or the game time is
 * used up. LaunchToMenu comes first, as it renews the bot and launches the application. GoToMenu
 * and StartRun throw with a description of the state when they fail.
 */
#include "support/game/game_test.h"

#include "engine/input/screen.h"
#include "engine/ui/inspector.h"

void GameTest::LaunchToMenu() {
    _bot = Bot(1, false);
    Screen::Resize(540, 960);
    application->Launch();
    GoToMenu();
}

void GameTest::GoToMenu() {
    if (!ActUntil(&Bot::ActUntilMenu, GameProbe::IsInMenu, 300)) throw std::runtime_error(GameProbe::DescribeState());
}

void GameTest::StartRun() {
    if (!PlayUntil(GameProbe::IsRunActive, 30)) throw std::runtime_error(GameProbe::DescribeState());
}

bool GameTest::PlayUntil(const std::function<bool()>& condition, float seconds) {
    return ActUntil(&Bot::Act, condition, seconds);
}

void GameTest::Tap(std::string_view name) {
    Inspector::Tap(name);
    RunFrames(3);
}

bool GameTest::ActUntil(void (Bot::*act)(), const std::function<bool()>& condition, float seconds) {
    for (float played = 0; played < seconds && !condition(); played += FRAME) {
        (_bot.*act)();
        RunFrames();
    }
    // The bot rests after success and timeout alike.
    _bot.Rest();
    return condition();
}
