#pragma once

#include "engine/ui/widgets/slider.h"
#include "player/upgrade_widgets/ui_base_gun_upgrade_widget.h"

#include <vector>

namespace player {

/// A row of markers, filled from the left by a slider.
class UIBaseProgressGunUpgradeWidget : public UIBaseGunUpgradeWidget {
public:
    struct Progress {
        int filled = 0;
        int count = 0;

        /// 0 when there is nothing to fill.
        float Share() const { return count > 0 ? static_cast<float>(filled) / static_cast<float>(count) : 0; }
    };

    void Validate() const override;

    void ChangeController(GunUpgradesController& controller, bool isAvailable) final;
    void ChangeController(GunUpgradesController& controller, bool isAvailable, Tween sequence) final;
    void SetActive(bool isActive) final;

    /// The markers on show.
    const std::vector<Ref<GameObject>>& Grades() const { return _activeItems; }
    void ShowUpgradeProgress(Progress progress);
    /// The markers change at once, and the fill with the tween.
    Tween DOShowUpgradeProgress(Progress progress);
    // These two move the fill and leave the markers.
    void ChangeProgress(Progress progress);
    Tween DOChangeProgress(Progress progress);
    void CreateItems(int count);
    void Clear();

protected:
    virtual void ChangeUpgrades(GunUpgradesController& controller) = 0;
    virtual void ChangeUpgrades(GunUpgradesController& controller, Tween sequence) = 0;

private:
    bool TryActivate(bool isAvailable);

    bool _isEnabled = false;
    Ref<GameObject> _object;
    Ref<Transform> _itemsParent;
    Template<> _itemTemplate;
    Ref<Slider> _maskSlider;
    float _durationForAnimatedChanging = 0.3f;
    std::vector<Ref<GameObject>> _activeItems;

    ENGINE_COMPONENT(UIBaseProgressGunUpgradeWidget, (UIBaseGunUpgradeWidget),
                     (_isEnabled, _object, _itemsParent, _itemTemplate, _maskSlider, _durationForAnimatedChanging))
};

} // namespace player
