/*
 * Looks an offer's settings up by type among the managers; the first match builds a new object,
 * which the caller then owns.
 */
#include "meta/offers/offers_configs_manager.h"

#include <stdexcept>

namespace meta {

std::unique_ptr<OfferConfigData> OffersConfigsManager::GetOfferConfigData(std::string_view type) const {
    for (const Ref<IOfferConfigManager>& manager : _managers) {
        if (manager->Type() == type) return manager->GetOfferConfigData();
    }
    throw std::invalid_argument(fmt::format("OffersConfigsManager: Config for offer type {} doesn't exist", type));
}

} // namespace meta
