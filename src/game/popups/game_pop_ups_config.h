#pragma once

#include "meta/offers/offer_type.h"
#include "prelude.h"

namespace game {

/// The offers that may pop up between levels, in their order.
class GamePopUpsConfig final : public Asset {
public:
    struct OfferTypeStruct {
        const std::string& Type() const { return _type.Name(); }

        meta::OfferType _type;

        ENGINE_RECORD(OfferTypeStruct, (_type))
    };

    std::vector<std::string> OffersTypes() const;

private:
    std::vector<OfferTypeStruct> _offers;

    ENGINE_ASSET(GamePopUpsConfig, (Asset), (_offers))
};

} // namespace game
