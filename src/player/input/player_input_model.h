/*
 * Keeps the configured default apart from the live value. The model copies the default once, when
 * it is constructed, so later changes to the live value never reach the asset.
 */
#pragma once

#include "prelude.h"

namespace player {

class PlayerInputConfig final : public Asset {
public:
    static constexpr float MinSensitivity = 0;
    static constexpr float MaxSensitivity = 10;

    float DefaultSensitivity() const { return _defaultSensitivity; }

    void Validate() const override;

private:
    float _defaultSensitivity = 1;

    ENGINE_ASSET(PlayerInputConfig, (), (_defaultSensitivity))
};

/// The look sensitivity in force.
struct PlayerInputModel final : Object {
    explicit PlayerInputModel(const PlayerInputConfig& config) : Sensitivity(config.DefaultSensitivity()) {}

    // PlayerInput reads this afresh at each call.
    float Sensitivity;
};

} // namespace player
