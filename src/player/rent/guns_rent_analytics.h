#pragma once

#include "prelude.h"

namespace analytics {
enum class ECostType;
} // namespace analytics

namespace player {

enum class EWeaponId;

namespace GunsRentAnalytics {

/// Reports a rent as an item received.
void TrackWeaponRentEvent(EWeaponId weaponId, int cost, analytics::ECostType costType, std::string_view placement,
                          int softBalance);

} // namespace GunsRentAnalytics

} // namespace player
