#pragma once

#include "prelude.h"

namespace game {

/// Dressing that is there or not, by chance.
class RandomAwakeElement final : public Component {
public:
    /// The result of the last draw.
    bool IsActive() const { return _isActive; }
    void RegenerateActiveState();

private:
    void OnCreate() override { RegenerateActiveState(); }

    float _chance = 0.5f;
    bool _isActive = false;

    ENGINE_COMPONENT(RandomAwakeElement, (Component), (_chance))
};

} // namespace game
