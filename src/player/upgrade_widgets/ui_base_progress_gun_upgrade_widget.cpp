/*
 * Shows progress as a row of pooled markers under a slider that acts as their fill. Either
 * ChangeController first decides whether the widget is shown, and only then asks the derived class
 * for its progress through ChangeUpgrades. The derived class answers with the plain or the tweened
 * show method, and both rebuild the markers before they move the fill.
 */
#include "player/upgrade_widgets/ui_base_progress_gun_upgrade_widget.h"

#include "engine/scene/pools.h"

namespace player {

void UIBaseProgressGunUpgradeWidget::Validate() const {
    // A disabled widget may lack these references, since TryActivate stops it before
    // ChangeUpgrades.
    if (!_isEnabled) return;
    Require(_itemsParent && _itemTemplate && _maskSlider, "_itemsParent, _itemTemplate and _maskSlider are needed");
}

void UIBaseProgressGunUpgradeWidget::ChangeController(GunUpgradesController& controller, bool isAvailable) {
    if (TryActivate(isAvailable)) ChangeUpgrades(controller);
}

void UIBaseProgressGunUpgradeWidget::ChangeController(GunUpgradesController& controller, bool isAvailable,
                                                      Tween sequence) {
    if (TryActivate(isAvailable)) ChangeUpgrades(controller, sequence);
}

void UIBaseProgressGunUpgradeWidget::SetActive(bool isActive) {
    if (_object) _object->SetActive(isActive);
}

void UIBaseProgressGunUpgradeWidget::ShowUpgradeProgress(Progress progress) {
    CreateItems(progress.count);
    ChangeProgress(progress);
}

Tween UIBaseProgressGunUpgradeWidget::DOShowUpgradeProgress(Progress progress) {
    // The markers are replaced while the tween is being built, even if the caller places it later
    // in a sequence.
    CreateItems(progress.count);
    return DOChangeProgress(progress);
}

void UIBaseProgressGunUpgradeWidget::ChangeProgress(Progress progress) { _maskSlider->SetValue(progress.Share()); }

Tween UIBaseProgressGunUpgradeWidget::DOChangeProgress(Progress progress) {
    return Tween::Property(_maskSlider, &Slider::Value, &Slider::SetValue, progress.Share(),
                           _durationForAnimatedChanging);
}

void UIBaseProgressGunUpgradeWidget::Clear() {
    for (const Ref<GameObject>& item : _activeItems) {
        // A marker may have been destroyed elsewhere; its entry is then only dropped from the
        // list.
        if (item) {
            Pools::Despawn(*item);
        } else {
            Log::Info("star is null");
        }
    }
    _activeItems.clear();
}

bool UIBaseProgressGunUpgradeWidget::TryActivate(bool isAvailable) {
    const bool isShown = _isEnabled && Suits(isAvailable);
    // Runs for both outcomes, so a widget hidden for one gun comes back for the next that suits
    // it.
    SetActive(isShown);
    return isShown;
}

void UIBaseProgressGunUpgradeWidget::CreateItems(int count) {
    Clear();
    for (int index = 0; index < count; ++index) _activeItems.push_back(Pools::Spawn(*_itemTemplate, _itemsParent));
}

} // namespace player
