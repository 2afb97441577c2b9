#pragma once

#include "prelude.h"

namespace game {
enum class ELevelType;
} // namespace game

namespace player {

/// Makes a finger the trigger, in the way that suits some types of level.
class IShootController {
public:
    virtual bool IsEnabled() const = 0;
    /// The trigger, or a sniper's scope, is held.
    virtual bool IsShooting() const = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual bool IsSupport(game::ELevelType levelType) const = 0;

protected:
    ~IShootController() = default;
};

} // namespace player
