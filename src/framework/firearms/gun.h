#pragma once

#include "framework/firearms/projectile_weapon.h"

namespace framework {

namespace GunSettings {

/// What one ray does, falling with the distance.
class HitscanImpact {
public:
    float MaxDistance() const { return m_MaxDistance; }
    float GetDamageAtDistance(float distance) const { return ApplyCurveToValue(m_MaxDamage, distance); }
    float GetImpulseAtDistance(float distance) const { return ApplyCurveToValue(m_MaxImpulse, distance); }

    void Validate() const { Require(m_MaxDistance != 0, "m_MaxDistance must not be 0"); }

private:
    float ApplyCurveToValue(float value, float distance) const {
        return value * m_DistanceCurve.Evaluate(Math::Clamp01(distance / std::abs(m_MaxDistance)));
    }

    float m_MaxDamage = 15;
    float m_MaxImpulse = 15;
    Curve m_DistanceCurve{{{0, 1}, {0.8f, 0.5f}, {1, 0}}};
    float m_MaxDistance = 150;

    ENGINE_RECORD(HitscanImpact, (m_MaxDamage, m_MaxImpulse, m_DistanceCurve, m_MaxDistance))
};

struct Shooting {
    LayerMask RayMask;
    int RayCount = 1;
    /// Degrees.
    float RaySpread = 1;
    Curve SpreadOverTime = Curve::EaseInOut(0, 0.8f, 1, 1);
    HitscanImpact RayImpact;

    ENGINE_RECORD(Shooting, (RayMask, RayCount, RaySpread, SpreadOverTime, RayImpact))
};

} // namespace GunSettings

/// A firearm whose shots are rays, and whose fire mode is a property of the item.
class Gun final : public ProjectileWeapon {
public:
    void Equip(Item* item) override;
    bool TryChangeUseMode() override;
    float GetUseRaySpreadMod() const override { return m_P.RaySpread * m_P.SpreadOverTime.Evaluate(ContinuousUse()); }
    int GetUseRaysAmount() const override { return m_P.RayCount; }

private:
    void Shoot(std::span<const Ray> rays) override;
    /// Gives the point that was hit, or one some way along the ray.
    Vector3 DoHitscan(Ray ray) const;
    void SelectFireMode(player::FireMode mode);
    player::FireMode GetNextFireModeIndex(player::FireMode current) const;

    GunSettings::Shooting m_P;

    Ref<ItemProperty> m_FireModes;
    float m_NextTimeCanChangeMode = -1;

    ENGINE_COMPONENT(Gun, (ProjectileWeapon), (m_P))
};

} // namespace framework
