#pragma once

#include "prelude.h"

namespace ui {

class SlowMotionPlayer;

/// Tells the flow graph when the slow motion starts and ends.
class UISlowMotionController final : public Object, public IInitializable {
public:
    explicit UISlowMotionController(SlowMotionPlayer& player) : _player(player) {}

    void Initialize() override;
    void ChangeSlowMotionActiveState(bool isActive);

private:
    SlowMotionPlayer& _player;
};

} // namespace ui
