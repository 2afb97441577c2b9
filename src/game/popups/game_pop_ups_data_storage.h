#pragma once

/// Counts the pop-up passes since the game scene started.
namespace game::GamePopUpsDataStorage {

int GetAttemptsToRequest();
bool HasAttemptsToRequest();
void IncAttemptsToRequest(bool autoSave = true);
void ResetAttemptsToRequest(bool autoSave = true);

} // namespace game::GamePopUpsDataStorage
