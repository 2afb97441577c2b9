/*
 * Tests a skin against each condition of a filter in turn and stops at the first that fails.
 */
#include "meta/skins/skin_filter.h"

#include <algorithm>

#include "meta/skins/catalog.h"
#include "meta/skins/skin.h"

namespace meta {

namespace {

bool HasTags(const ISkin& skin, const std::vector<std::string>& tags, EOperator combination) {
    const auto has = [&](const std::string& tag) { return skin.HasTag(tag); };
    return combination == EOperator::And ? std::ranges::all_of(tags, has) : std::ranges::any_of(tags, has);
}

} // namespace

bool Filter::Matches(const ISkin& skin, const Catalog& catalog) const {
    // The one value that rules the skin out: an owned skin fails only on NotAvailable. All never
    // equals it.
    const EAvailability excluded =
        catalog.IsSkinAvailable(skin) ? EAvailability::NotAvailable : EAvailability::Available;
    if (Availability == excluded) return false;
    if (!ContainsInCatalogs.empty() && !std::ranges::count(ContainsInCatalogs, catalog.Id(), &CatalogId::Name))
        return false;
    if (!IncludeTags.empty() && !HasTags(skin, IncludeTags, IncludeTagsOperator)) return false;
    // The test for empty is needed, since And over no tags is true and would exclude every skin.
    return ExcludeTags.empty() || !HasTags(skin, ExcludeTags, ExcludeTagsOperator);
}

} // namespace meta
