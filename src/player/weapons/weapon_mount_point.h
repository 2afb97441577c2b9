#pragma once

#include "prelude.h"

namespace player {

/// Marks where on a pair of arms a weapon can be tied.
class WeaponMountPoint final : public Component {
public:
    Transform& MountPoint() const { return *_mountPoint; }

    void Validate() const override;

private:
    Ref<Transform> _mountPoint;

    ENGINE_COMPONENT(WeaponMountPoint, (Component), (_mountPoint))
};

} // namespace player
