#pragma once

#include "prelude.h"

namespace engine {
class Animator;
} // namespace engine

namespace player {

class WeaponMountPoint;

/// One model of first-person arms on the actor.
class ArmsView final : public Component {
public:
    void Validate() const override;

    /// May be empty.
    Ref<Animator> GetAnimator() const { return _animator; }
    WeaponMountPoint& GetWeaponMountPoint() const { return *_weaponMountPoint; }
    void ChangeActive(bool isActive) { _object->SetActive(isActive); }

private:
    Ref<GameObject> _object;
    Ref<Animator> _animator;
    Ref<WeaponMountPoint> _weaponMountPoint;

    ENGINE_COMPONENT(ArmsView, (Component), (_object, _animator, _weaponMountPoint))
};

/// The arms that hold the current gun.
class Arms final : public Object {
public:
    explicit Arms(ArmsView& view) : _view(view) {}

    Ref<Animator> GetAnimator() const { return _view->GetAnimator(); }
    WeaponMountPoint& GetWeaponMountPoint() const { return _view->GetWeaponMountPoint(); }
    void SetActive(bool isActive) { _view->ChangeActive(isActive); }

private:
    Ref<ArmsView> _view;
};

} // namespace player
