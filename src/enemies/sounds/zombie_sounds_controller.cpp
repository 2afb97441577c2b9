/*
 * Turns events of the zombie, its attack, its animation and the levels into calls on a
 * ZombieVoice. Requests for sound go through TryPlaySound, which looks up the row and queues it
 * with the voice; the timing then happens in Tick. Idle and Move take turns as background sounds,
 * and the others are laid over them.
 */
#include "enemies/sounds/zombie_sounds_controller.h"

#include "enemies/attack/zombie_attack.h"
#include "enemies/zombie/zombie.h"
#include "game/flow/game_controller.h"
#include "game/loading/levels_controller.h"

namespace enemies {

ZombieSoundsController::ZombieSoundsController(ZombieSoundsConfig& config, Zombie& zombie,
                                               game::GameController& gameController, foundation::SFXManager& sfxManager,
                                               game::LevelsController& levelsController)
    : _config(config),
      _zombie(zombie),
      _gameController(gameController),
      _levelsController(levelsController),
      _voice(zombie, sfxManager) {}

void ZombieSoundsController::Initialize() {
    // The handler takes no arguments, so one helper serves events with different signatures.
    const auto playOn = [this](auto& event, SoundType type) { event.Add(this, [this, type] { TryPlaySound(type); }); };
    ZombieAnimation& animation = *_zombie.GetComponent<ZombieAnimation>();
    playOn(_zombie.Reborn, SoundType::Idle);
    playOn(_zombie.Damaged, SoundType::TakeDamage);
    playOn(animation.Stepped, SoundType::Step);
    playOn(animation.Attacking, SoundType::Attack);
    _zombie.Disabled.Add(this, &ZombieSoundsController::Silence);
    _zombie.Died.Add(this, &ZombieSoundsController::OnDied);
    _zombie.Activated.Add(this, &ZombieSoundsController::OnActivated);
    _zombie.Fell.Add(this, &ZombieSoundsController::ReturnToIdle);
    _zombie.GetComponent<ZombieAttack>()->Attacked.Add(this, &ZombieSoundsController::OnAttacked);
    animation.Screaming.Add(this, &ZombieSoundsController::OnScreaming);
    _levelsController.LevelUnloaded.Add(this, &ZombieSoundsController::Silence);
    // Completes a chain: once a cue with a `next` has ended, the voice names that kind, and it has
    // to pass the same checks as a direct request.
    _voice.Chained.Add(this, [this](SoundType next) { TryPlaySound(next); });
}

// Silence also drops cues that are still waiting, so Death has to be asked for after it.
void ZombieSoundsController::OnDied() {
    Silence();
    TryPlaySound(SoundType::Death);
}

void ZombieSoundsController::OnActivated(Zombie&, bool isActive) {
    if (!isActive) return;
    // With a Move sound, Idle stops and Angry leads into Move. Without one, Angry plays over Idle.
    if (_config.TryGetSound(SoundType::Move)) {
        _voice.StopLoop(SoundType::Idle);
        return TryPlaySound(SoundType::Angry, SoundType::Move);
    }
    TryPlaySound(SoundType::Angry);
    TryPlaySound(SoundType::Idle);
}

void ZombieSoundsController::OnAttacked() {
    ReturnToIdle();
    TryPlaySound(SoundType::AttackScream);
    TryPlaySound(SoundType::Whoosh);
}

void ZombieSoundsController::OnScreaming(bool isScreaming) {
    // The end of a scream starts nothing; Idle comes back with the next event that asks for it,
    // such as an attack.
    if (!isScreaming) return;
    _voice.StopLoop(SoundType::Idle);
    TryPlaySound(SoundType::BossScream);
}

// Repeated calls don't pile up an Infinite Idle row, since the voice ignores a second loop of the
// same kind.
void ZombieSoundsController::ReturnToIdle() {
    _voice.StopLoop(SoundType::Move);
    TryPlaySound(SoundType::Idle);
}

void ZombieSoundsController::TryPlaySound(SoundType type, std::optional<SoundType> next) {
    const ZombieSoundsConfig::SoundEntity* row = _config.TryGetSound(type);
    // The game's state is checked when the sound is requested; a cue already queued isn't checked
    // again when its delay is over.
    if (row && _gameController.IsGameActive()) _voice.Start(*row, next);
}

void ZombieSoundsComponentInstaller::InstallBindings(Container& container) {
    container.Bind<ZombieSoundsController>().AsInterfaces().With(_config).Eager();
}

} // namespace enemies
