/*
 * Adds the signed change of each hit to the barrel's health and, at 0 or below, sets off the
 * explosion without a source and destroys the barrel.
 */
#include "framework/world/explosive_barrel.h"

namespace framework {

ENGINE_REGISTER(ExplosiveBarrel)

void ExplosiveBarrel::TakeDamage(const DamageInfo& damage) {
    if (m_Exploded) return;
    m_Health += damage.Delta;
    if (m_Health > 0) return;
    // Set before the blast, which can reach the barrel itself and call this method again.
    m_Exploded = true;
    m_Explosion->ActivateDamage(nullptr);
    GetObject().Destroy();
}

} // namespace framework
