#include "enemies/parts/zombie_parts_disappear_controller.h"

#include "enemies/parts/destroyable.h"
#include "game/loading/levels_controller.h"

namespace enemies {
namespace {

/// Seconds from a zombie's death until it can be reborn, and put its armour on again.
constexpr float SOONEST_REBIRTH = 4;

} // namespace

ENGINE_REGISTER(ZombiePartsDisappearConfigs)
ENGINE_REGISTER(ZombiePartsDisappearComponentInstaller)

void ZombiePartsDisappearConfigs::Validate() const {
    Require(_partLifeTime < SOONEST_REBIRTH, "with a lifetime of 4 s or more, armour fades off reborn zombies");
}

void ZombiePartsDisappearController::Initialize() {
    _levelsController.LevelSegmentUnloaded.Add(this, &ZombiePartsDisappearController::OnLevelSegmentUnloaded);
}

void ZombiePartsDisappearController::Data::StartDisappear() const {
    if (_destroyable) _destroyable->StartDisappear();
}

void ZombiePartsDisappearController::Tick() {
    if (_parts.empty()) return;
    const float now = Time::Now();
    for (auto index = std::ssize(_parts) - 1; index >= 0; --index) {
        if (!_parts[index].IsTimeToDisappear(now)) continue;
        const Data due = _parts[index];
        _parts.erase(_parts.begin() + index);
        due.StartDisappear();
    }
}

void ZombiePartsDisappearController::AddDestroyable(IDestroyable& destroyable) {
    _parts.push_back({destroyable, Time::Now() + _configs.PartLifeTime()});
}

// Broken armour has left its zombie, so nothing else would take it out of the next level.
void ZombiePartsDisappearController::OnLevelSegmentUnloaded() {
    for (const Data& data : std::exchange(_parts, {})) {
        if (const Component* component = data._destroyable.As<Component>()) component->GetObject().SetActive(false);
    }
}

void ZombiePartsDisappearComponentInstaller::InstallBindings(Container& container) {
    container.Bind<ZombiePartsDisappearController>().AsInterfacesAndSelf().With(_configs).Eager();
}

} // namespace enemies
