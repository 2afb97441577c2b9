/*
 * Fires a weapon as instant rays and switches its fire mode. The base class decides when a shot
 * happens and calls Shoot, which runs the base's effects and ammo use once, traces every ray and
 * then sends all end points together. The chosen mode is written back to the item's property, from
 * which Equip restores it.
 */
#include "framework/firearms/gun.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "framework/equipment/equipment_handler.h"
#include "framework/items/item.h"

namespace framework {
namespace {

using player::FireMode;

constexpr float MODE_CHANGE_SECONDS = 0.3f;
constexpr float MISS_DISTANCE = 10;
/// How many candidates the search for the next fire mode tries before it keeps the current one.
constexpr int MAX_MODE_CANDIDATES = 21;

} // namespace

ENGINE_REGISTER(Gun)

void Gun::Equip(Item* item) {
    ProjectileWeapon::Equip(item);
    m_FireModes = item->GetProperty(EHandler().ItemProperties().FireModeProperty);
    if (m_FireModes) SelectFireMode(static_cast<FireMode>(m_FireModes->Integer()));
}

bool Gun::TryChangeUseMode() {
    if (!m_FireModes || Time::Now() <= m_NextTimeCanChangeMode) return false;
    // Set before the search, so even an attempt that finds no other mode holds back both firing
    // and switching for the pause.
    m_NextTimeCanChangeMode = m_NextTimeCanUse = Time::Now() + MODE_CHANGE_SECONDS;
    const FireMode next = GetNextFireModeIndex(SelectedFireMode);
    if (next == SelectedFireMode) return false;
    SelectFireMode(next);
    EHandler().PlayDelayedSound(m_PW->Shooting.FireModeChangeAudio);
    return true;
}

void Gun::Shoot(std::span<const Ray> rays) {
    ProjectileWeapon::Shoot(rays);
    std::vector<Vector3> hitPoints;
    for (const Ray& ray : rays) hitPoints.push_back(DoHitscan(ray));
    FireHitPoints.Send(hitPoints);
}

Vector3 Gun::DoHitscan(Ray ray) const {
    const auto hit = Physics::Raycast(ray, m_P.RayImpact.MaxDistance(), m_P.RayMask);
    if (!hit) return ray.GetPoint(MISS_DISTANCE);
    // One ray's push moves the body, while the damage record carries it multiplied by RayCount.
    const float impulse = m_P.RayImpact.GetImpulseAtDistance(hit->distance);
    if (Rigidbody* body = hit->collider->AttachedRigidbody())
        body->AddForceAtPosition(ray.direction * impulse, hit->point, EForceMode::Impulse);
    // Damage is a negative change: with the default settings, a hit at 120 of 150 units lies at
    // 0.8 on the curve, where 15 is halved and Delta becomes -7.5.
    const DamageInfo damage{.Delta = -m_P.RayImpact.GetDamageAtDistance(hit->distance),
                            .DamageType = DamageType::Bullet,
                            .HitPoint = hit->point,
                            .HitDirection = ray.direction,
                            .HitImpulse = impulse * static_cast<float>(m_P.RayCount),
                            .HitNormal = hit->normal,
                            .Source = GetPlayer(),
                            .HitObject = hit->collider->GetTransform()};
    GetPlayer()->DealDamage.Try(damage, nullptr);
    return hit->point;
}

// Needs m_FireModes to be set; both callers test it first.
void Gun::SelectFireMode(FireMode mode) {
    SelectedFireMode = mode;
    UpdateFireModeSettings(mode);
    m_FireModes->SetInteger(static_cast<int>(mode));
}

// Modes is a set of bits, so doubling moves to the next one, and FullAuto wraps round to Safety.
// When nothing else matches, the current mode comes back, which TryChangeUseMode reads as no
// change.
FireMode Gun::GetNextFireModeIndex(FireMode current) const {
    FireMode candidate = current;
    for (int step = 0; step < MAX_MODE_CANDIDATES; ++step) {
        candidate =
            candidate == FireMode::FullAuto ? FireMode::Safety : static_cast<FireMode>(static_cast<int>(candidate) * 2);
        if (candidate > FireMode::FullAuto) break;
        if ((m_PW->Shooting.Modes & candidate) == candidate) return candidate;
    }
    return current;
}

} // namespace framework
