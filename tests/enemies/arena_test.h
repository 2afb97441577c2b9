#pragma once

#include "enemies/parts/zombie_part.h"
#include "enemies/zombie/zombie.h"
#include "player/actor/arms_actor.h"
#include "support/game/level_test.h"

/// The whole game on a bare floor with a wall across it. A bystander keeps the first checkpoint open; nobody shoots.
class ArenaTest : public LevelTest {
protected:
    using Zombie = enemies::Zombie;
    using EDamageType = player::EDamageType;

    static constexpr std::array KINDS{"boy",     "boy_runner",     "girl",           "girl_runner",  "armored",
                                      "cone",    "police",         "medic",          "medic_runner", "zombie_fat",
                                      "slender", "human_mutant_2", "zombie_mutant_2"};

    /// Starts a run in the arena, to whose template `moreKeys` are added.
    void Enter(const std::string& moreKeys = "", int checkpoints = 1);
    /// The same up to the menu.
    void EnterMenu(const std::string& moreKeys = "", int checkpoints = 1);
    void Reload();

    /// Active, facing the player, and without a route.
    Zombie& Stand(const std::string& kind, Vector3 position = {0, 0, 6});
    /// On its way to the player.
    Zombie& Send(const std::string& kind, Vector3 position);
    /// Runs while keeping the player alive.
    [[nodiscard]] bool EndureUntil(const std::function<bool()>& condition, float seconds);

    static enemies::ZombiePart& PartOf(const Zombie& zombie, std::string_view name);
    /// Queues a shot of exactly that damage from the front.
    void Plan(const Zombie& zombie, std::string_view part, float amount, EDamageType type = EDamageType::Raycast);
    /// The same, and lets it land.
    void Shoot(const Zombie& zombie, std::string_view part, float amount, EDamageType type = EDamageType::Raycast);

    template <class T>
    static std::vector<Ref<T>> ActiveInScene() {
        auto found = InWorld<T>();
        std::erase_if(found, [](const auto& each) { return !each->GetObject().IsActiveInHierarchy(); });
        return found;
    }
};
