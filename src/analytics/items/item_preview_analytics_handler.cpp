/*
 * Listens to the store's selection and reports a weapon skin that is not yet available as an item
 * preview.
 */
#include "analytics/items/item_preview_analytics_handler.h"

#include "analytics/items/collector_analytics.h"
#include "engine/core/format.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/weapon_skin.h"
#include "meta/store/store.h"

namespace analytics {

void ItemPreviewAnalyticsHandler::Initialize() {
    _store.SelectedChanged.Add(this, &ItemPreviewAnalyticsHandler::OnSelectedChanged);
}

void ItemPreviewAnalyticsHandler::Dispose() { _store.SelectedChanged.RemoveAll(this); }

void ItemPreviewAnalyticsHandler::OnSelectedChanged(meta::ISkin& skin) const {
    // Gives null for a skin of another kind, which is then ignored.
    const auto* weapon = dynamic_cast<const meta::WeaponSkin*>(&skin);
    if (!weapon || _skinState.IsAvailable(skin)) return;
    // The id is that of the gun, not of the skin, so two skins of one gun are reported alike.
    CollectorAnalytics::TrackItemPreview(ToLower(EnumName(weapon->GunId())), AnalyticsKeys::TYPE,
                                         AnalyticsKeys::PLACEMENT);
}

} // namespace analytics
