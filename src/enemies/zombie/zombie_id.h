#pragma once

#include "prelude.h"

namespace enemies {

/// The kinds of zombie. Their names are stored in the player's preferences.
enum class EZombieId {
    NONE = 0,
    BOY = 10,
    BOY_RUNNER = 11,
    GIRL = 20,
    GIRL_RUNNER = 21,
    ARMORED = 30,
    CONE = 40,
    POLICE = 50,
    MEDIC = 60,
    MEDIC_RUNNER = 61,
    HUMAN_MUTANT_2 = 212,
    ZOMBIE_MUTANT_2 = 222,
    ZOMBIE_FAT = 231,
    SLENDER = 241,
};
ENGINE_ENUM(EZombieId, NONE, BOY, BOY_RUNNER, GIRL, GIRL_RUNNER, ARMORED, CONE, POLICE, MEDIC, MEDIC_RUNNER,
            HUMAN_MUTANT_2, ZOMBIE_MUTANT_2, ZOMBIE_FAT, SLENDER)

} // namespace enemies
