/*
 * Numbers the kinds of visual effect and registers their names with the engine. FXManager and its
 * installer walk the enumerators to preload pools and to check the configuration.
 */
#pragma once

#include "prelude.h"

namespace foundation {

enum class EEffectType {
    // Zero is a real effect, ConcreteSurfaceImpact, so a field of this type must start at None
    // explicitly, as EffectConfig does.
    None = -1,
    ConcreteSurfaceImpact = 0,
    MetalSurfaceImpact = 1,
    WoodSurfaceImpact = 2,
    ZombieHit = 3,
    ZombiePartSeparate = 4,
    ZombieDie = 5,
    MetalSurfaceImpactNoDecal = 11,
    // These are separate types from the similar names above: ConcreteSurfaceImpact is 0 and this
    // is 1000, so each needs its own configuration entry.
    SURFACE_IMPACT_CONCRETE = 1000,
    SURFACE_IMPACT_CONCRETE_NO_DECAL = 1001,
    SURFACE_IMPACT_METAL = 1010,
    SURFACE_IMPACT_METAL_NO_DECAL = 1011,
    SURFACE_IMPACT_WOOD = 1020,
    SURFACE_IMPACT_WOOD_NO_DECAL = 1021,
    ZOMBIE_HIT = 2003,
    ZOMBIE_PART_SEPARATE = 2004,
    ZOMBIE_DIE = 2005,
    ZOMBIE_BODY_EXPLOSION = 2006,
    PROPS_EXPLOSION = 3000,
    PROPS_EXPLOSION_SMOKE = 3001,
    PROPS_EXPLOSION_BARREL = 3011,
    PROPS_EXPLOSION_SPARK = 3021,
    PROPS_GLASS_WINDOW = 3100,
};
ENGINE_ENUM(EEffectType, ConcreteSurfaceImpact, MetalSurfaceImpact, WoodSurfaceImpact, ZombieHit, ZombiePartSeparate,
            ZombieDie, MetalSurfaceImpactNoDecal, SURFACE_IMPACT_CONCRETE, SURFACE_IMPACT_CONCRETE_NO_DECAL,
            SURFACE_IMPACT_METAL, SURFACE_IMPACT_METAL_NO_DECAL, SURFACE_IMPACT_WOOD, SURFACE_IMPACT_WOOD_NO_DECAL,
            ZOMBIE_HIT, ZOMBIE_PART_SEPARATE, ZOMBIE_DIE, ZOMBIE_BODY_EXPLOSION, PROPS_EXPLOSION, PROPS_EXPLOSION_SMOKE,
            PROPS_EXPLOSION_BARREL, PROPS_EXPLOSION_SPARK, PROPS_GLASS_WINDOW, None)

} // namespace foundation
