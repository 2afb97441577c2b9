/*
 * Reports a rented weapon to the collector analytics as an item received, under the lower-cased
 * name of its enum value, with cost, cost type, placement and balance passed through unchanged.
 */
#include "player/rent/guns_rent_analytics.h"

#include "analytics/items/collector_analytics.h"
#include "engine/core/format.h"
#include "player/weapons/weapon_id.h"

namespace player {

void GunsRentAnalytics::TrackWeaponRentEvent(EWeaponId weaponId, int cost, analytics::ECostType costType,
                                             std::string_view placement, int softBalance) {
    analytics::CollectorAnalytics::TrackItemReceive(ToLower(EnumName(weaponId)), "weapon_rent", cost, costType,
                                                    placement, softBalance);
}

} // namespace player
