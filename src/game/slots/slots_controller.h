#pragma once

#include <span>

#include "game/slots/slot.h"

namespace player {
class ArmsActor;
}

namespace game {

class PlayerSpawner;

/// Pairs a checkpoint's zombies with its slots, again and again: attacking slots first, each taking the nearest.
class SlotsController final : public Component {
public:
    static Ref<Slot> TryGetClosestSlot(std::span<const Ref<Slot>> slots, const enemies::Zombie& zombie);
    static void OrderSlotsByTargetPosition(std::vector<Ref<Slot>>& slots, Vector3 targetPosition);

    void Init(PlayerSpawner& playerSpawner);
    void SetActor(player::ArmsActor& actor);
    void SetActive(bool isActive);
    void AddZombie(Ref<enemies::Zombie> zombie);

    Ref<Slot> TryGetSlotByZombie(const enemies::Zombie& zombie) const;
    Ref<enemies::Zombie> TryGetZombieBySlot(const Slot& slot) const;
    bool IsZombieConnectedToSlot(const enemies::Zombie& zombie) const { return TryGetSlotByZombie(zombie); }
    bool IsSlotConnectedToZombie(const Slot& slot) const { return TryGetZombieBySlot(slot); }

private:
    struct Link {
        Ref<enemies::Zombie> zombie;
        Ref<Slot> slot;
    };

    void OnCreate() override;
    void OnDestroy() override;

    void OnSlotStateChanged(Slot& slot, Slot::State state);
    void RemoveNotAttackingZombie(enemies::Zombie& zombie);
    void ClearAndUnconnectZombiesAndSlots();

    void RunRearrangeZombiesRoutine();
    Routine RearrangeZombiesRoutine(Vector3 targetPosition);
    void RearrangeZombies(Vector3 targetPosition);
    void CollectCandidates(Slot::ESlotPurpose purpose, Vector3 targetPosition);
    void FindZombieSlotPairs(Slot::ESlotPurpose purpose, Vector3 targetPosition);
    void SendLeftoversToWaitingSlots();

    void SetZombieSlotPair(enemies::Zombie& zombie, Slot& slot);
    void UnconnectSlotFromZombie(Slot& slot);

    float _rearrangeInterval = 1;

    Ref<PlayerSpawner> _playerSpawner;
    Ref<player::ArmsActor> _currentActor;
    std::vector<Ref<Slot>> _slots;
    /// Registered, and not yet arrived at an attacking slot.
    std::vector<Ref<enemies::Zombie>> _notAttackingZombies;
    /// A zombie is in one link at most, and so is a slot.
    std::vector<Link> _links;
    RoutineHandle _rearrangeZombiesRoutine;
    bool _isActive = false;

    // Kept between pairings so that they allocate nothing.
    std::vector<enemies::Zombie*> _candidates;
    std::vector<Slot*> _offeredSlots;

    ENGINE_COMPONENT(SlotsController, (Component), (_rearrangeInterval))
};

} // namespace game
