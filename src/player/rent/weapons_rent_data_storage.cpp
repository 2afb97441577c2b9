/*
 * Keeps the count in the preferences, so it outlasts a session. A missing key and a stored 0
 * differ: the first lets an offer through at once, the second starts a full pause.
 */
#include "player/rent/weapons_rent_data_storage.h"

#include "engine/system/preferences.h"

namespace player {

namespace {

constexpr std::string_view ATTEMPTS_KEY = "weapons_rent/attempts_to_request_rent";

void SaveAttempts(int attempts) {
    Preferences::SetInt(ATTEMPTS_KEY, attempts);
    Preferences::Save();
}

} // namespace

bool WeaponsRentDataStorage::HasAttemptsToRequestRent() { return Preferences::HasKey(ATTEMPTS_KEY); }

int WeaponsRentDataStorage::GetAttemptsToRequestRent() { return Preferences::GetCount(ATTEMPTS_KEY); }

void WeaponsRentDataStorage::IncAttemptsToRequestRent() { SaveAttempts(GetAttemptsToRequestRent() + 1); }

// Writes 0 instead of deleting the key, which would read as "never offered".
void WeaponsRentDataStorage::ResetAttemptsToRequestRent() { SaveAttempts(0); }

} // namespace player
