/*
 * Pairs a general reward picture with a version for guns. SetSkin is the entry point that a
 * derived class extends, and the locked state stays in the base.
 */
#pragma once

#include <vector>

#include "prelude.h"

namespace player {
class UIGunUpgradeInfoView;
}

namespace ui {
class UISkinView;
}

namespace meta {

class ISkin;

/// The picture of the reward, a black shape until it is unlocked.
class UISkinFillboxView : public Component {
public:
    ui::UISkinView& SkinView() const { return *_skinView; }
    // The base ignores the reward and sets only the state, so an override has to call it too.
    virtual void SetSkin(Ref<ISkin> reward, bool isLocked);
    void SetLockedState(bool isLocked);
    void Lock();
    void Unlock(bool immediately);

private:
    void ShowObjects(bool isLocked);

    Ref<ui::UISkinView> _skinView;
    std::vector<Ref<GameObject>> _lockedOnlyObjects;
    // Set after the locked list, so an object in both lists follows this one.
    std::vector<Ref<GameObject>> _unlockedOnlyObjects;

    ENGINE_COMPONENT(UISkinFillboxView, (Component), (_skinView, _lockedOnlyObjects, _unlockedOnlyObjects))
};

/// A reward gun's icon and stats.
class UIWeaponSkinFillboxView final : public UISkinFillboxView {
public:
    void SetSkin(Ref<ISkin> reward, bool isLocked) override;

private:
    Ref<player::UIGunUpgradeInfoView> _upgradeInfoView;

    ENGINE_COMPONENT(UIWeaponSkinFillboxView, (UISkinFillboxView), (_upgradeInfoView))
};

} // namespace meta
