#pragma once

#include "prelude.h"

namespace player {

/// The timing of a sniper's scope, in seconds.
class SniperShootConfig final : public Asset {
public:
    /// How long the scope must be held for a release to fire.
    float ShootDelay() const { return _shootDelay; }
    LayerMask HideOnAimMask() const { return _hideOnAimMask; }
    float HideDelay() const { return _hideDelay; }
    /// From the shot to the lowering of the scope, in real time.
    float UnscopeDelay() const { return _unscopeDelay; }

    void Validate() const override;

private:
    float _shootDelay = 0.15f;
    LayerMask _hideOnAimMask;
    float _hideDelay = 0.15f;
    float _unscopeDelay = 0;

    ENGINE_ASSET(SniperShootConfig, (), (_shootDelay, _hideOnAimMask, _hideDelay, _unscopeDelay))
};

} // namespace player
