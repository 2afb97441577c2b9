/*
 * Writes a gun's damage, reload time and magazine size into texts, either as they are now or as
 * signed differences to the next upgrade. Both widgets turn their figures into strings and hand
 * them to the shared Change methods, where an empty string hides the text. The animated
 * ChangeController falls back to the immediate one, so the sequence gets nothing from these
 * widgets.
 */
#include "player/upgrade_widgets/ui_indicators_gun_upgrade_widgets.h"

#include "engine/core/format.h"
#include "engine/ui/text/text.h"
#include "foundation/math/values_beautifier.h"
#include "player/upgrades/gun_upgrades_controller.h"
#include "player/weapons/configs/weapon_config.h"

namespace player {

namespace {

using foundation::ValuesBeautifier::BeautifyAmmoSize;
using foundation::ValuesBeautifier::BeautifyDamage;
using foundation::ValuesBeautifier::BeautifyReloadingSpeedMultiplier;

void ChangeText(Text* text, const std::string& value) {
    if (!text) return;
    // A hidden text keeps its old string, and the next value that isn't empty switches it on
    // again.
    text->SetEnabled(!value.empty());
    if (!value.empty()) text->SetText(value);
}

/// With its sign; empty when nothing changes.
std::string DescribeChange(float change, float (*beautify)(float)) {
    // The sign is put on by hand and the size formatted without it, so beautify never gets a
    // negative number.
    if (Math::Approximately(change, 0)) return {};
    return (change > 0 ? "+" : "-") + ToText(beautify(std::abs(change)));
}

// A higher multiplier means a shorter reload: 3 seconds at 1.5 become 2.
float ReloadSeconds(const WeaponConfig& gun, float speedMult) { return gun.GetReloadingDuration() / speedMult; }

float ReloadSeconds(const WeaponConfig& gun) { return ReloadSeconds(gun, gun.ReloadingConfig().ReloadingSpeedMult()); }

} // namespace

ENGINE_REGISTER(UICurrentIndicatorsGunUpgradeWidget)
ENGINE_REGISTER(UINextIndicatorsGunUpgradeWidget)

void UIBaseIndicatorsGunUpgradeWidget::ChangeController(GunUpgradesController& controller, bool isAvailable, Tween) {
    ChangeController(controller, isAvailable);
}

void UIBaseIndicatorsGunUpgradeWidget::SetActive(bool isActive) {
    for (Text* text : {_damageText, _reloadingSpeedMultText, _magazineSizeText}) {
        if (text) text->SetEnabled(isActive);
    }
}

void UIBaseIndicatorsGunUpgradeWidget::ChangeDamage(const std::string& value) { ChangeText(_damageText, value); }

void UIBaseIndicatorsGunUpgradeWidget::ChangeReloadingSpeedMult(const std::string& seconds) {
    // The unit is left off an empty value, since a lone "s" would count as text and stay visible.
    ChangeText(_reloadingSpeedMultText, seconds.empty() ? seconds : seconds + "s");
}

void UIBaseIndicatorsGunUpgradeWidget::ChangeMagazineSize(const std::string& value) {
    ChangeText(_magazineSizeText, value);
}

// Availability is ignored: the current figures show even for a gun that isn't owned.
void UICurrentIndicatorsGunUpgradeWidget::ChangeController(GunUpgradesController& controller, bool) {
    const WeaponConfig& gun = controller.GunConfig();
    ChangeDamage(ToText(BeautifyDamage(gun.GetBulletConfig().Damage())));
    ChangeReloadingSpeedMult(ToText(BeautifyReloadingSpeedMultiplier(ReloadSeconds(gun))));
    ChangeMagazineSize(ToText(gun.MagazineConfig().MagazineSize()));
}

void UINextIndicatorsGunUpgradeWidget::ChangeController(GunUpgradesController& controller, bool isAvailable) {
    const GunUpgradeConfig* next = controller.GetUpgrade(controller.CurrentUpgradeIndex() + 1);
    // There is no next upgrade after the last one. No SetActive(true) is needed later, because
    // ChangeText enables each text that gets a value.
    if (!_isEnabled || !Suits(isAvailable) || !next) return SetActive(false);

    const WeaponConfig& gun = controller.GunConfig();
    // A difference in seconds, not in multipliers, so a faster reload comes out negative: from 3
    // seconds to 2 gives -1 and a minus sign.
    const float reloadChange = ReloadSeconds(gun, next->ReloadingSpeedMult()) - ReloadSeconds(gun);
    const int magazineChange = next->MagazineSize() - gun.MagazineConfig().MagazineSize();
    ChangeDamage(DescribeChange(next->Damage() - gun.GetBulletConfig().Damage(), BeautifyDamage));
    ChangeReloadingSpeedMult(DescribeChange(reloadChange, BeautifyReloadingSpeedMultiplier));
    ChangeMagazineSize(DescribeChange(static_cast<float>(magazineChange), BeautifyAmmoSize));
}

} // namespace player
