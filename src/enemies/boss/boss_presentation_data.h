#pragma once

#include "enemies/zombie/zombie_id.h"

namespace enemies {

/// How often each boss has been presented, as it is stored.
namespace BossPresentationData {

int GetPresentationCompletedCount(EZombieId id);
void SetPresentationCompletedCount(EZombieId id, int value, bool autoSave);
/// Gives the new count.
int IncPresentationCompletedCount(EZombieId id, int deltaValue, bool autoSave);

inline bool IsPresentationCompleted(EZombieId id) { return GetPresentationCompletedCount(id) != 0; }
inline void MarkPresentationAsCompleted(EZombieId id) { IncPresentationCompletedCount(id, 1, true); }

} // namespace BossPresentationData

} // namespace enemies
