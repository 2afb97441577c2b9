#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"
#include "prelude.h"

namespace player {

/// A value that holds for some layers.
struct ValueByLayerMask {
    LayerMask _layerMask;
    float _value = 0;

    bool ContainsLayer(int layer) const { return _layerMask.Contains(layer); }

    ENGINE_RECORD(ValueByLayerMask, (_layerMask, _value))
};

/// The reach, damage and push of one kind of explosion.
class BaseExplosionConfig : public Asset {
public:
    float ImpactRadius() const { return _impactRadius; }
    LayerMask ImpactLayerMask() const { return _impactLayerMask; }
    bool IsScaleDamageByDistance() const { return _isScaleDamageByDistance; }
    EForceMode ImpactForceMode() const { return _impactForceMode; }
    float ImpactForceRadius() const { return _impactForceRadius; }
    float ImpactForce() const { return _impactForce; }
    /// At the centre.
    float GetImpactDamage(int layer) const;
    float GetImpactForce(int layer) const;

    void Validate() const override;

private:
    float _impactRadius = 1;
    LayerMask _impactLayerMask;
    bool _isScaleDamageByDistance = true;
    float _damageAmount = 1;
    std::vector<ValueByLayerMask> _damagesByLayers;
    EForceMode _impactForceMode = EForceMode::Impulse;
    float _impactForceRadius = 1;
    float _impactForce = 1;
    /// Despite the name, a match replaces the force.
    std::vector<ValueByLayerMask> _impactMultipliers;

    ENGINE_ASSET(BaseExplosionConfig, (),
                 (_impactRadius, _impactLayerMask, _isScaleDamageByDistance, _damageAmount, _damagesByLayers,
                  _impactForceMode, _impactForceRadius, _impactForce, _impactMultipliers))
};

} // namespace player
