#pragma once

#include "enemies/spawning/zombie_config.h"

namespace enemies {

/// The weighted list from which a spawner draws each new zombie.
class ZombieLibrary final : public Asset {
public:
    struct ZombieProbability {
        Ref<ZombieConfig> Config;
        float Probability = 0;

        ENGINE_RECORD(ZombieProbability, (Config, Probability))
    };

    /// Draws a threshold up to the largest weight and picks evenly among the entries that reach it, so weights 2 and 1
    /// come out 3 to 1. An empty library logs an error and gives none.
    Ref<ZombieConfig> RandomConfig() const;
    const std::vector<ZombieProbability>& Templates() const { return _templates; }

    void Validate() const override;

private:
    std::vector<ZombieProbability> _templates;
    /// Kept between draws, so that a spawn allocates nothing once warm.
    mutable std::vector<Ref<ZombieConfig>> _candidates;

    ENGINE_ASSET(ZombieLibrary, (), (_templates))
};

} // namespace enemies
