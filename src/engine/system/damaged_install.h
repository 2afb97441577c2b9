#pragma once

#include <string>

#include "engine/core/routine.h"

namespace engine {

/// Whenever a file of the content turns out missing or damaged (Assets::LoadFailed), says so on the terminal and on
/// the screen that the project settings name, saves, stops the game's clock and ends with a failure once the player
/// could read it. Nothing can stand in for such a file, so the game cannot go on.
class DamagedInstall final : public Object {
public:
    static constexpr float MESSAGE_SECONDS = 4;
    static constexpr int MESSAGE_FRAME_RATE = 30;

    DamagedInstall();

    bool IsDamaged() const { return _isDamaged; }

private:
    void OnLoadFailed(const std::string& fault);
    Routine ShowAndQuitRoutine();

    bool _isDamaged = false;
};

} // namespace engine
