#pragma once

#include "prelude.h"

namespace ui {

class SlowMotionPlayer;

/// Tells the flow graph when the slow motion starts and ends.
class UISlowMotionController final : public Object, public IInitializable, public IDisposable {
public:
    explicit UISlowMotionController(SlowMotionPlayer& player) : _player(player) {}

    void Initialize() override;
    void Dispose() override;
    void ChangeSlowMotionActiveState(bool isActive);

private:
    struct FlowKeys {
        static constexpr const char* CATEGORY = "gameplay";
        static constexpr const char* SLOW_MOTION = "slowmotion";
    };

    SlowMotionPlayer& _player;
};

} // namespace ui
