#pragma once

#include "prelude.h"

namespace player {

class Weapon;

/// A part of a weapon, which works while it is enabled. On a copy that was never injected it stays idle.
class GunComponent : public Component {
public:
    void Construct(Weapon& gun);

    Weapon& Gun() const { return *_gun; }
    bool IsInitialized() const { return _gun; }

protected:
    virtual void Initialize() {}
    virtual void Dispose() {}

private:
    void OnEnable() final;
    void OnDisable() final;

    Ref<Weapon> _gun;

    ENGINE_COMPONENT(GunComponent, (Component), ())
};

} // namespace player
