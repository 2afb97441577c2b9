#include "game/slots/slots_controller.h"

#include "enemies/zombie/zombie.h"
#include "foundation/math/random_extensions.h"
#include "game/flow/player_spawner.h"
#include "game/slots/follow_point.h"
#include "player/actor/arms_actor.h"

namespace game {
namespace {

using enemies::Zombie;
using Purpose = Slot::ESlotPurpose;

/// A key for searching and sorting slots or zombies.
auto DistanceTo(Vector3 point) {
    return [point](const auto& each) { return Math::Distance(each->Position(), point); };
}

} // namespace

ENGINE_REGISTER(SlotsController)

Ref<Slot> SlotsController::TryGetClosestSlot(std::span<const Ref<Slot>> slots, const Zombie& zombie) {
    return slots.empty() ? nullptr : *std::ranges::min_element(slots, {}, DistanceTo(zombie.Position()));
}

void SlotsController::OrderSlotsByTargetPosition(std::vector<Ref<Slot>>& slots, Vector3 targetPosition) {
    std::ranges::stable_sort(slots, {}, DistanceTo(targetPosition));
}

void SlotsController::Init(PlayerSpawner& playerSpawner) {
    _playerSpawner = playerSpawner;
    playerSpawner.ActorSpawned.Add(this, &SlotsController::SetActor);
    _currentActor = playerSpawner.Actor();
}

void SlotsController::SetActor(player::ArmsActor& actor) { _currentActor = actor; }

void SlotsController::SetActive(bool isActive) {
    _isActive = isActive;
    if (isActive) return RunRearrangeZombiesRoutine();
    _rearrangeZombiesRoutine.Stop();
    ClearAndUnconnectZombiesAndSlots();
}

void SlotsController::AddZombie(Ref<Zombie> zombie) {
    if (!zombie) return Log::Warning("SlotsController->AddNotAttackingZombie->zombie=[]");
    // Registered once: a second entry would meet itself in a pass, for which the pairing has no rule.
    if (std::ranges::count(_notAttackingZombies, zombie.Get(), &Ref<Zombie>::Get) > 0) return;
    // A pooled zombie may still be linked from its former life.
    if (Slot* oldSlot = TryGetSlotByZombie(*zombie)) UnconnectSlotFromZombie(*oldSlot);
    zombie->Died.Add(this, &SlotsController::RemoveNotAttackingZombie);
    _notAttackingZombies.push_back(zombie);
    if (_isActive && _notAttackingZombies.size() == 1) RunRearrangeZombiesRoutine();
}

Ref<Slot> SlotsController::TryGetSlotByZombie(const Zombie& zombie) const {
    const auto link = std::ranges::find_if(_links, [&](const Link& each) { return each.zombie == &zombie; });
    return link == _links.end() ? nullptr : link->slot;
}

Ref<Zombie> SlotsController::TryGetZombieBySlot(const Slot& slot) const {
    const auto link = std::ranges::find_if(_links, [&](const Link& each) { return each.slot == &slot; });
    return link == _links.end() ? nullptr : link->zombie;
}

void SlotsController::OnCreate() {
    _slots = GetComponentsInChildren<Slot>();
    for (Slot* slot : _slots) slot->StateChanged.Add(this, &SlotsController::OnSlotStateChanged);
    // A pass offers each slot at most once, and a slot mostly holds one link, so rearranging seldom grows these.
    _offeredSlots.reserve(_slots.size());
    _links.reserve(_slots.size());
}

// The zombies go back to their pool and outlive the checkpoint.
void SlotsController::OnDestroy() {
    for (Zombie* zombie : _notAttackingZombies) {
        if (zombie) zombie->Died.RemoveAll(this);
    }
    for (Slot* slot : _slots) {
        if (slot) slot->StateChanged.RemoveAll(this);
    }
    if (_playerSpawner) _playerSpawner->ActorSpawned.Remove(this, &SlotsController::SetActor);
}

// An attacker keeps its link, by which it later finds its slot.
void SlotsController::OnSlotStateChanged(Slot& slot, Slot::State state) {
    if (state != Slot::State::Busy || slot.Purpose() != Purpose::Attacking) return;
    if (Zombie* attacker = TryGetZombieBySlot(slot)) RemoveNotAttackingZombie(*attacker);
}

void SlotsController::RemoveNotAttackingZombie(Zombie& zombie) {
    zombie.Died.RemoveAll(this);
    std::erase(_notAttackingZombies, &zombie);
    if (_notAttackingZombies.empty()) _rearrangeZombiesRoutine.Stop();
}

void SlotsController::ClearAndUnconnectZombiesAndSlots() {
    for (Zombie* zombie : std::exchange(_notAttackingZombies, {})) {
        if (!zombie) continue;
        zombie->Died.RemoveAll(this);
        zombie->RemoveSlot();
    }
    for (Slot* slot : _slots) UnconnectSlotFromZombie(*slot);
}

void SlotsController::RunRearrangeZombiesRoutine() {
    _rearrangeZombiesRoutine.Stop();
    _rearrangeZombiesRoutine = StartRoutine(RearrangeZombiesRoutine(_currentActor->Position()));
}

Routine SlotsController::RearrangeZombiesRoutine(Vector3 targetPosition) {
    do {
        RearrangeZombies(targetPosition);
        co_await Seconds(_rearrangeInterval);
    } while (!_notAttackingZombies.empty());
}

// Only a zombie that has arrived keeps its slot, so one that is nearer can take the place of one on its way.
void SlotsController::RearrangeZombies(Vector3 targetPosition) {
    for (Slot* slot : _slots) {
        if (slot->CurrentState() != Slot::State::Busy) UnconnectSlotFromZombie(*slot);
    }
    std::erase(_notAttackingZombies, nullptr);
    for (Zombie* zombie : _notAttackingZombies) {
        if (!IsZombieConnectedToSlot(*zombie)) zombie->RemoveSlot();
    }
    FindZombieSlotPairs(Purpose::Attacking, targetPosition);
    FindZombieSlotPairs(Purpose::Waiting, targetPosition);
    SendLeftoversToWaitingSlots();
}

// The order settles ties: zombies without a slot come before those that wait in one, and the nearer before the farther.
void SlotsController::CollectCandidates(Purpose purpose, Vector3 targetPosition) {
    const auto rank = [&](const Zombie* zombie) {
        return std::pair(IsZombieConnectedToSlot(*zombie), DistanceTo(targetPosition)(zombie));
    };
    _candidates.clear();
    for (Zombie* zombie : _notAttackingZombies) {
        const Slot* slot = TryGetSlotByZombie(*zombie);
        const bool canBePromoted = slot && slot->Purpose() == Purpose::Waiting && purpose == Purpose::Attacking;
        if (!slot || canBePromoted)
            _candidates.insert(std::ranges::upper_bound(_candidates, rank(zombie), {}, rank), zombie);
    }
}

void SlotsController::FindZombieSlotPairs(Purpose purpose, Vector3 targetPosition) {
    CollectCandidates(purpose, targetPosition);
    _offeredSlots.clear();
    for (Slot* slot : _slots) {
        if (slot->Purpose() == purpose && slot->CurrentState() == Slot::State::Empty) _offeredSlots.push_back(slot);
    }
    for (size_t index = 0; index < _offeredSlots.size() && !_candidates.empty(); ++index) {
        Slot& slot = *_offeredSlots[index];
        const auto nearest = std::ranges::min_element(_candidates, {}, DistanceTo(slot.Position()));
        Zombie& zombie = **nearest;
        _candidates.erase(nearest);
        if (Slot* waitingSlot = TryGetSlotByZombie(zombie)) {
            zombie.RemoveSlot();
            UnconnectSlotFromZombie(*waitingSlot);
            _offeredSlots.push_back(waitingSlot);
        }
        SetZombieSlotPair(zombie, slot);
    }
}

/// The leftovers are the zombies that no pass could place, each sent towards a waiting slot drawn in the list's order.
void SlotsController::SendLeftoversToWaitingSlots() {
    _offeredSlots.clear();
    for (Slot* slot : _slots) {
        if (slot->Purpose() == Purpose::Waiting) _offeredSlots.push_back(slot);
    }
    if (_offeredSlots.empty()) return;
    for (Zombie* zombie : _notAttackingZombies) {
        if (IsZombieConnectedToSlot(*zombie)) continue;
        zombie->SetLastFollowPoint(foundation::RandomExtensions::RandomElement(_offeredSlots)->GetFollowPoint());
    }
}

void SlotsController::SetZombieSlotPair(Zombie& zombie, Slot& slot) {
    slot.SetZombie(zombie);
    _links.push_back({zombie, slot});
    zombie.SetLastFollowPoint(slot.GetFollowPoint());
}

void SlotsController::UnconnectSlotFromZombie(Slot& slot) {
    slot.ResetZombie();
    std::erase_if(_links, [&](const Link& link) { return link.slot == &slot; });
}

} // namespace game
