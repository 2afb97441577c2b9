/*
 * Adjusts the weapon model to the clip's ammo count. An ammo change hides the cartridge at the new
 * count and, at zero, arms the moving parts, which OnLateUpdate offsets in each frame once
 * MoveDelay has passed. A reload disarms them at once and starts a routine that shows cartridges
 * again after its own delay. Ammo changes during a reload are ignored.
 */
#include "player/weapons/effects/weapon_corrector.h"

#include "player/weapons/effects/cartridge_object.h"
#include "player/weapons/weapon.h"
#include "player/weapons/weapon_clip.h"

namespace player {

namespace {

/// A squared length below which an empty pose's offset counts as none.
constexpr float NEGLIGIBLE_OFFSET = 1e-10f;

} // namespace

ENGINE_REGISTER(WeaponCorrector)

void WeaponCorrector::Initialize() {
    // The cartridges are built at the first enable only: a part that is switched off and on again would otherwise
    // show a second set over the first.
    if (m_CartridgeCorrector.CartridgeTemplate && m_Cartridges.empty()) {
        for (const Ref<Transform>& slot : m_CartridgeCorrector.CartridgeTransforms) {
            m_Cartridges.emplace_back(Instantiate(*m_CartridgeCorrector.CartridgeTemplate, slot));
        }
    }
    Gun().Clip().ReloadingStarted.Add(this, &WeaponCorrector::OnReload);
    Gun().Clip().AmmoCountChanged.Add(this, &WeaponCorrector::OnAmmoChanged);
}

void WeaponCorrector::Dispose() {
    Gun().Clip().ReloadingStarted.RemoveAll(this);
    Gun().Clip().AmmoCountChanged.RemoveAll(this);
}

void WeaponCorrector::OnLateUpdate() {
    if (!m_UpdateMovingParts || Time::Now() <= m_CanUpdateMovingPartsTime) return;
    // The limit applies to squared lengths, so 1e-10 means a length of 1e-5. A part with no
    // position offset keeps its position unwritten.
    const auto isOffset = [](Vector3 offset) { return Math::SqrLength(offset) >= NEGLIGIBLE_OFFSET; };
    for (const auto& [part, position, rotation] : m_MovingPartsCorrector.MovingParts) {
        if (isOffset(position)) part->SetLocalPosition(part->LocalPosition() + position);
        if (isOffset(rotation)) part->SetLocalEulerAngles(part->LocalEulerAngles() + rotation);
    }
}

void WeaponCorrector::OnAmmoChanged(int count) {
    if (Gun().Clip().IsReloading()) return;
    // The new count is the index of the round just spent: a drop from 6 to 5 hides index 5. Counts
    // beyond the modelled cartridges change nothing.
    if (count < std::ssize(m_Cartridges)) m_Cartridges[count]->ChangeState(false);
    if (count > 0) return;
    m_UpdateMovingParts = true;
    m_CanUpdateMovingPartsTime = Time::Now() + m_MovingPartsCorrector.MoveDelay;
}

void WeaponCorrector::OnReload() {
    m_UpdateMovingParts = false;
    const WeaponClip& clip = Gun().Clip();
    // Both numbers are read now, before the routine's delay, so rounds added during the wait do
    // not alter the result.
    StartRoutine(RefillCartridgesRoutine(clip.CurrentAmmoCount(), Math::Max(clip.MagazineSize(), 1)));
}

Routine WeaponCorrector::RefillCartridgesRoutine(int count, int reloadingAmount) {
    co_await Seconds(m_CartridgeCorrector.ReloadUpdateDelay);
    const int refilled = Math::Clamp(reloadingAmount - count + 1, 0, static_cast<int>(m_Cartridges.size()));
    for (int index = 0; index < refilled; ++index) m_Cartridges[index]->ChangeState(true);
}

} // namespace player
