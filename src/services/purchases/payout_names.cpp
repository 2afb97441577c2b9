#include "engine/assets/content_name.h"
#include "engine/core/format.h"
#include "services/purchases/iap_payouts_wrapper.h"

namespace services {
namespace {

/// The kinds of item that a product can grant, in any letter case.
void ResolveItemPayout(std::string_view subtype) {
    Require(EqualsIgnoreCase(subtype, PayoutsKeys::NO_ADS) || EqualsIgnoreCase(subtype, PayoutsKeys::SKIN),
            fmt::format("there is no item payout \"{}\"; the items are {} and {}", subtype, PayoutsKeys::NO_ADS,
                        PayoutsKeys::SKIN));
}

[[maybe_unused]] const bool ITEM_PAYOUT_NAMES = ContentNames::Add("item payout", &ResolveItemPayout);

} // namespace
} // namespace services
