#pragma once

#include "framework/items/item_generator.h"
#include "framework/world/destructible_object.h"

namespace framework {

/// A prop that leaves pickups when it breaks.
class LootContainer final : public DestructibleObject {
    void DestroyObject(const DamageInfo& damage) override;

    std::vector<ItemGenerator> m_PossibleLoot;
    int m_LootSpawnAmount = 1;
    Vector3 m_LootSpawnOffset{0};

    ENGINE_COMPONENT(LootContainer, (DestructibleObject), (m_PossibleLoot, m_LootSpawnAmount, m_LootSpawnOffset))
};

} // namespace framework
