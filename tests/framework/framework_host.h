#pragma once

#include "framework/entities/player.h"

namespace framework {

/// The glue that the framework leaves to the game that uses it: dealing damage, dropping items, and footfalls.
class FrameworkHost final : public PlayerComponent {
public:
    void OnEntityStart() override;

private:
    bool TryDealDamage(const DamageInfo& damage, IDamageable* damageable);
    bool TryDrop(std::shared_ptr<Item> item);

    ENGINE_COMPONENT(FrameworkHost, (PlayerComponent), ())
};

} // namespace framework
