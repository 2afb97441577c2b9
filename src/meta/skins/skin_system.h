#pragma once

#include <string_view>
#include <vector>

#include "meta/skins/catalog.h"
#include "meta/skins/skin_filter.h"

namespace meta {

class ISkin;

/// Knows every catalog, and finds skins among them.
class SkinSystem final : public Object {
public:
    using CatalogList = std::vector<Ref<Catalog>>;
    using SkinList = std::vector<Ref<ISkin>>;
    using Filters = std::vector<Filter>;

    Event<Catalog&, ISkin&> ActiveSkinChanged;
    Event<Catalog&, ISkin&> SkinUpdated;

    explicit SkinSystem(CatalogList catalogs);

    const CatalogList& Catalogs() const { return _catalogs; }
    // These two log an error when they find nothing.
    Ref<Catalog> GetCatalogFromId(std::string_view catalogId) const;
    Ref<Catalog> GetCatalog(const ISkin& skin) const;
    Ref<ISkin> GetSkinById(std::string_view skinId) const;
    bool IsSkinFree(const ISkin& skin) const;

    // In catalog order. A skin has to match one of the filters, if there are any.
    SkinList GetSkins(std::string_view catalogId, EAvailability availability = EAvailability::All) const;
    SkinList GetSkins(EAvailability availability) const;
    SkinList GetSkins(const Filters& filters) const { return GetSkins(_catalogs, filters); }
    SkinList GetSkins(std::string_view catalogId, const Filters& filters) const;
    SkinList GetSkins(Catalog& catalog, const Filters& filters) const;
    SkinList GetSkins(const CatalogList& catalogs, const Filters& filters) const;
    bool IsSkinMatchToAnyFilter(const ISkin& skin, const Filters& filters) const;
    bool IsSkinMatchToAllFilters(const ISkin& skin, const Filters& filters) const;
    /// Judged by the skin's own catalog, whichever catalogs the question was about.
    bool IsSkinMatchToFilter(const ISkin& skin, const Filter& filter) const;

private:
    CatalogList _catalogs;
};

} // namespace meta
