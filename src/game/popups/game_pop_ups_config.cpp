/*
 * Copies the type names of the configured offers into a new list, in order.
 */
#include "game/popups/game_pop_ups_config.h"

namespace game {

ENGINE_REGISTER(GamePopUpsConfig)

std::vector<std::string> GamePopUpsConfig::OffersTypes() const {
    std::vector<std::string> types;
    for (const OfferTypeStruct& offer : _offers) types.push_back(offer.Type());
    return types;
}

} // namespace game
