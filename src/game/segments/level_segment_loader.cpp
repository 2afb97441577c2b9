/*
 * Asks the spawners under the current checkpoint for their objects and marks the checkpoint
 * initialised once both civilians and zombies are there. Each kind has a ready flag, and whichever
 * is set last triggers the marking.
 */
#include "game/segments/level_segment_loader.h"

#include "enemies/civilians/npc.h"
#include "enemies/zombie/zombie.h"
#include "game/checkpoints/checkpoint.h"
#include "game/segments/level_segment.h"
#include "game/segments/level_segment_objects_spawner.h"

namespace game {

void LevelSegmentLoader::Initialize() {
    _levelSegment->CheckpointChanged.Add(this, &LevelSegmentLoader::OnCheckpointChanged);
    // The segment chose its first checkpoint before this subscription, so that change is handled
    // by hand.
    if (Checkpoint* first = _levelSegment->CurrentCheckpoint()) OnCheckpointChanged(*first);
}

void LevelSegmentLoader::Dispose() {
    if (_levelSegment) _levelSegment->CheckpointChanged.Remove(this, &LevelSegmentLoader::OnCheckpointChanged);
}

template <class T>
void LevelSegmentLoader::Load(bool& isReady, Callback<T&> onOneSpawned) {
    const auto spawners = _currentCheckpoint->GetComponentsInChildren<ILevelSegmentObjectsSpawner<T>>();
    // Shared because the callbacks may run after Load has returned. With three spawners, one of
    // them empty, it starts at 2 and the second object marks the kind ready.
    const auto pending = std::make_shared<std::ptrdiff_t>(
        std::ranges::count_if(spawners, [](const auto& spawner) { return !spawner->IsEmpty(); }));
    const Callback<T&> onSpawned(this, [this, &isReady, onOneSpawned, pending](T& object) {
        onOneSpawned(object);
        if (--*pending == 0) MarkReady(isReady);
    });
    if (*pending == 0) MarkReady(isReady);
    for (const auto& spawner : spawners) spawner->Spawn(onSpawned);
}

void LevelSegmentLoader::OnCheckpointChanged(Checkpoint& checkpoint) {
    _currentCheckpoint = checkpoint;
    // Both flags are cleared before either load, since a kind with nothing to spawn is marked
    // ready at once and would otherwise meet the other's old true.
    _areNpcReady = false;
    _areZombiesReady = false;
    Load<enemies::NPC>(_areNpcReady, {});
    Load<enemies::Zombie>(_areZombiesReady,
                          {this, [this](enemies::Zombie& zombie) { zombie.SetCheckpoint(_currentCheckpoint); }});
}

void LevelSegmentLoader::MarkReady(bool& isReady) {
    isReady = true;
    if (IsCheckpointReady()) _currentCheckpoint->MarkAsInitialized();
}

} // namespace game
