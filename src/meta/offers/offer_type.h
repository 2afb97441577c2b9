#pragma once

#include "engine/assets/content_name.h"
#include "prelude.h"

namespace meta {

/// Names a type of offer: one of those of the offers that the game's `configs/offers/installer` sets up.
class OfferType : public ContentName<OfferType> {
public:
    using ContentName::ContentName;

    static void Resolve(std::string_view type);
};

} // namespace meta
