#pragma once

#include "prelude.h"

namespace player {

/// The stored count of level starts since the last rent offer. It is absent until the first offer.
namespace WeaponsRentDataStorage {

bool HasAttemptsToRequestRent();
int GetAttemptsToRequestRent();
// Both save at once.
void IncAttemptsToRequestRent();
void ResetAttemptsToRequestRent();

} // namespace WeaponsRentDataStorage

} // namespace player
