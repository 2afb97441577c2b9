/*
 * Keeps one integer counter in the preferences; both increment and reset go through
 * SetAttemptsToRequest.
 */
#include "game/popups/game_pop_ups_data_storage.h"

#include "engine/system/preferences.h"
#include "prelude.h"

namespace game::GamePopUpsDataStorage {
namespace {

constexpr std::string_view ATTEMPTS_TO_REQUEST = "game_popups/attempts_to_request";

// With autoSave false the value is set but Save is left to the caller, so several changes can
// share one save.
void SetAttemptsToRequest(int attempts, bool autoSave) {
    Preferences::SetInt(ATTEMPTS_TO_REQUEST, attempts);
    if (autoSave) Preferences::Save();
}

} // namespace

int GetAttemptsToRequest() { return Preferences::GetCount(ATTEMPTS_TO_REQUEST); }
bool HasAttemptsToRequest() { return GetAttemptsToRequest() > 0; }
void IncAttemptsToRequest(bool autoSave) { SetAttemptsToRequest(GetAttemptsToRequest() + 1, autoSave); }
void ResetAttemptsToRequest(bool autoSave) { SetAttemptsToRequest(0, autoSave); }

} // namespace game::GamePopUpsDataStorage
