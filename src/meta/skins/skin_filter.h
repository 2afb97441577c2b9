/*
 * Declares the conditions by which skins are picked: ownership, tags to have, tags to lack, and
 * catalogs. A skin must meet all that are set, so a default Filter lets each one through.
 */
#pragma once

#include <string>
#include <vector>

#include "meta/skins/skin_ids.h"
#include "prelude.h"

namespace meta {

class Catalog;
class ISkin;

enum class EAvailability { All, Available, NotAvailable };
ENGINE_ENUM(EAvailability, All, Available, NotAvailable)

enum class EOperator { And, Or };
ENGINE_ENUM(EOperator, And, Or)

/// Which skins a query lets through. An empty list sets no condition.
struct Filter {
    EAvailability Availability = EAvailability::All;
    EOperator IncludeTagsOperator = EOperator::And;
    std::vector<std::string> IncludeTags{};
    // With Or, one of the excluded tags is enough to reject a skin; with And, it must have them
    // all.
    EOperator ExcludeTagsOperator = EOperator::Or;
    std::vector<std::string> ExcludeTags{};
    std::vector<CatalogId> ContainsInCatalogs{};

    bool Matches(const ISkin& skin, const Catalog& catalog) const;

    ENGINE_RECORD(Filter, (Availability, IncludeTagsOperator, IncludeTags, ExcludeTagsOperator, ExcludeTags,
                           ContainsInCatalogs))
};

} // namespace meta
