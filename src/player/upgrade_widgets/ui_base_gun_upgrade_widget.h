#pragma once

#include "engine/tween/tween.h"
#include "prelude.h"

namespace player {

class GunUpgradesController;

/// Shows one side of a gun's upgrade state.
class UIBaseGunUpgradeWidget : public Component {
public:
    /// Whether it hides for a gun that the player does not own.
    bool DisableIfUnavailable() const { return _disableIfUnavailable; }

    /// At once.
    virtual void ChangeController(GunUpgradesController& controller, bool isAvailable) = 0;
    /// Adds its animation to the sequence.
    virtual void ChangeController(GunUpgradesController& controller, bool isAvailable, Tween sequence) = 0;
    virtual void SetActive(bool) {}

protected:
    bool Suits(bool isAvailable) const { return isAvailable || !_disableIfUnavailable; }

private:
    bool _disableIfUnavailable = false;

    ENGINE_COMPONENT(UIBaseGunUpgradeWidget, (Component), (_disableIfUnavailable))
};

} // namespace player
