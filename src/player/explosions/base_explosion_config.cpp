/*
 * Finds an explosion's damage and force for a layer, by one scan that both share.
 */
#include "player/explosions/base_explosion_config.h"

namespace player {

namespace {

// The first match wins, so order matters where masks overlap: if entries worth 5 and 9 both hold
// the layer, the result is 5.
float ValueByLayer(const std::vector<ValueByLayerMask>& values, int layer, float fallback) {
    for (const ValueByLayerMask& each : values) {
        if (each.ContainsLayer(layer)) return each._value;
    }
    return fallback;
}

} // namespace

ENGINE_REGISTER(BaseExplosionConfig)

float BaseExplosionConfig::GetImpactDamage(int layer) const {
    return ValueByLayer(_damagesByLayers, layer, _damageAmount);
}

float BaseExplosionConfig::GetImpactForce(int layer) const {
    return ValueByLayer(_impactMultipliers, layer, _impactForce);
}

void BaseExplosionConfig::Validate() const {
    // ExplosionProcess divides by this radius when it scales damage.
    Require(_impactRadius > 0, "an explosion needs an _impactRadius");
    Require(_impactLayerMask != LayerMask{}, "an explosion with an empty _impactLayerMask hits nothing");
}

} // namespace player
