/*
 * Keeps one presentation counter per zombie id in the preferences. Reading, writing and counting
 * up all go through the same key.
 */
#include "enemies/boss/boss_presentation_data.h"

#include "engine/system/preferences.h"

namespace enemies {
namespace {

// The enum's name is part of the key, so renaming a value loses sight of its stored count.
std::string Key(EZombieId id) { return fmt::format("BossPresentationData_{}", EnumName(id)); }

} // namespace

int BossPresentationData::GetPresentationCompletedCount(EZombieId id) { return Preferences::GetCount(Key(id), 0); }

void BossPresentationData::SetPresentationCompletedCount(EZombieId id, int value, bool autoSave) {
    Preferences::SetInt(Key(id), value);
    // Without `autoSave` the caller has to save.
    if (autoSave) Preferences::Save();
}

int BossPresentationData::IncPresentationCompletedCount(EZombieId id, int deltaValue, bool autoSave) {
    // A stored 2 with a delta of 1 writes and returns 3.
    const int count = GetPresentationCompletedCount(id) + deltaValue;
    SetPresentationCompletedCount(id, count, autoSave);
    return count;
}

} // namespace enemies
