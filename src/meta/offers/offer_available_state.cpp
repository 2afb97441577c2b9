/*
 * Joins the checkers into one yes or no, and turns four outside events into a single Changed that
 * tells listeners to ask again. Each event subscribed in Initialize has its release in Dispose, so
 * a new source needs a line in both.
 */
#include "meta/offers/offer_available_state.h"

#include <algorithm>

#include "meta/offers/offer_config_data.h"
#include "meta/skins/skin_state.h"
#include "services/advertising/advertisement.h"
#include "services/purchases/iap_manager.h"

namespace meta {

void OfferAvailableState::Initialize() {
    _advertisement.RewardedLoaded.Add(this, &OfferAvailableState::RaiseStateChanged);
    _advertisement.NoAdsStateChanged.Add(this, &OfferAvailableState::RaiseStateChanged);
    _skinState.Changed.Add(this, &OfferAvailableState::RaiseStateChanged);
    _iapManager.Initialized.Add(this, &OfferAvailableState::RaiseStateChanged);
}

void OfferAvailableState::Dispose() {
    _advertisement.RewardedLoaded.RemoveAll(this);
    _advertisement.NoAdsStateChanged.RemoveAll(this);
    _skinState.Changed.RemoveAll(this);
    _iapManager.Initialized.RemoveAll(this);
}

// The first refusal ends the search, and an empty list of checkers accepts every offer.
bool OfferAvailableState::IsAvailable(const OfferConfigData& data) const {
    return std::ranges::all_of(_stateCheckers, [&](const auto& checker) { return checker->IsAvailable(data); });
}

} // namespace meta
