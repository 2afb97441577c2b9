/*
 * Ties a slot to at most one zombie and turns that zombie's events into the slot's state.
 * SetZombie reserves it, the follower's last point makes it Busy, and death or ResetZombie empties
 * it. Each step passes through SetCurrentsState, which raises StateChanged before it recolours the
 * zone.
 */
#include "game/slots/slot.h"

#include "enemies/movement/zombie_follower.h"
#include "enemies/zombie/zombie.h"
#include "foundation/authoring/zone_gizmo.h"
#include "game/checkpoints/checkpoint.h"
#include "game/slots/follow_point.h"

namespace game {
namespace {

// The yellow of a reserved slot, of which Color::Yellow is a rounding.
constexpr Color RESERVED_COLOR{1, 0.92156863f, 0.015686275f, 1};

} // namespace

ENGINE_REGISTER(Slot)

Color Slot::GetColor(State state) {
    switch (state) {
        case State::Empty: return Color::Red;
        case State::Reserved: return RESERVED_COLOR;
        case State::Busy: return Color::Green;
    }
    return Color::Gray;
}

void Slot::Validate() const {
    Require(_followPoint, "_followPoint must be set");
    Require(GetComponentInParent<Checkpoint>(), "a slot belongs under a checkpoint");
}

float Slot::Radius() const { return _zone ? _zone->Radius() : 0; }

void Slot::SetZombie(enemies::Zombie& zombie) {
    // Unsubscribes from the former zombie, whose death would otherwise empty the slot under the
    // new one. Listeners therefore hear Empty before Reserved, even if the slot was free.
    ResetZombie();
    _zombie = zombie;
    zombie.Died.Add(this, &Slot::ResetZombie);
    zombie.ZombieFollower().LastPointAchieved.Add(this, &Slot::OnZombieSlotAchieved);
    SetCurrentsState(State::Reserved);
}

void Slot::ResetZombie() {
    if (enemies::Zombie* zombie = std::exchange(_zombie, nullptr)) {
        zombie->Died.RemoveAll(this);
        zombie->ZombieFollower().LastPointAchieved.RemoveAll(this);
    }
    SetCurrentsState(State::Empty);
}

void Slot::SetCurrentsState(State state) {
    _currentState = state;
    StateChanged(*this, state);
    if (_zone) _zone->SetColor(GetColor(state));
}

void Slot::OnCreate() {
    _zone = GetComponent<foundation::ZoneGizmo>();
    const Vector3 toPlayer = GetComponentInParent<Checkpoint>()->FirePlayerPosition().Position() - Position();
    // Height is dropped so that the slot stays level: an offset of (3, 2, 4) becomes (3, 0, 4).
    GetTransform().SetForward({toPlayer.x, 0, toPlayer.z});
}

} // namespace game
