#pragma once

#include "player/input/player_input_touch_data.h"

#include <optional>

namespace player {

class PlayerInput;

/// Passes on the first finger on the screen, and no other until that one has lifted.
class PlayerSingleTouchChecker final : public Object, public IInitializable, public IDisposable {
public:
    Event<PlayerInputTouchData> TouchDowned;
    Event<PlayerInputTouchData> TouchUpped;

    explicit PlayerSingleTouchChecker(PlayerInput& playerInput) : _playerInput(playerInput) {}

    void Initialize() override;
    void Dispose() override;

    /// The held finger, as it went down.
    bool HasTouchData() const { return _touchData.has_value(); }
    const std::optional<PlayerInputTouchData>& TouchData() const { return _touchData; }

private:
    void OnTouchDowned(PlayerInputTouchData touch);
    void OnTouchUpped(PlayerInputTouchData touch);

    PlayerInput& _playerInput;
    std::optional<PlayerInputTouchData> _touchData;
};

} // namespace player
