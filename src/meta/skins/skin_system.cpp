/*
 * Joins the catalogs into one place to find skins and to hear of their changes. The constructor
 * passes on each catalog's events and initialises it, after which lookups go through the catalogs
 * in list order. The queries for skins lead to one loop that collects those matching at least one
 * filter.
 */
#include "meta/skins/skin_system.h"

#include <algorithm>
#include <string>

#include "meta/skins/catalog.h"
#include "meta/skins/skin.h"

namespace meta {

SkinSystem::SkinSystem(CatalogList catalogs) : _catalogs(std::move(catalogs)) {
    for (const Ref<Catalog>& each : _catalogs) {
        // Subscribed before Initialize, which raises CurrentSkinChanged; added later, the handler
        // would miss the first choice of skin.
        each->CurrentSkinChanged.Add(this, [this](Catalog& catalog, ISkin& skin) { ActiveSkinChanged(catalog, skin); });
        each->SkinUpdated.Add(this, [this](Catalog& catalog, ISkin& skin) { SkinUpdated(catalog, skin); });
        each->Initialize();
    }
}

// Logs an error and returns null for an unknown id.
Ref<Catalog> SkinSystem::GetCatalogFromId(std::string_view catalogId) const {
    for (const Ref<Catalog>& catalog : _catalogs) {
        if (catalog->Id() == catalogId) return catalog;
    }
    Log::Error("[SkinSystem] Catalog with id '{}' not found", catalogId);
    return nullptr;
}

Ref<Catalog> SkinSystem::GetCatalog(const ISkin& skin) const {
    const std::string id = skin.Id();
    for (const Ref<Catalog>& catalog : _catalogs) {
        // Compares the object and not just the id, since ids are unique only within a catalog: if
        // two catalogs each have a "rifle", the one holding this very skin is returned.
        if (catalog->TryGetSkinById(id) == &skin) return catalog;
    }
    Log::Error("[SkinSystem] Catalog fo skin id '{}' not found", id);
    return nullptr;
}

// The first catalog in the list that has the id wins. An unknown id gives null without a log
// entry, unlike the catalog lookups.
Ref<ISkin> SkinSystem::GetSkinById(std::string_view skinId) const {
    for (const Ref<Catalog>& catalog : _catalogs) {
        if (const Ref<ISkin> skin = catalog->TryGetSkinById(skinId)) return skin;
    }
    return nullptr;
}

bool SkinSystem::IsSkinFree(const ISkin& skin) const {
    return std::ranges::count(GetCatalog(skin)->FreeSkins(), skin.Id()) > 0;
}

SkinSystem::SkinList SkinSystem::GetSkins(std::string_view catalogId, EAvailability availability) const {
    // One filter with two conditions, so a skin must meet both the availability and the catalog.
    return GetSkins(Filters{{.Availability = availability, .ContainsInCatalogs = {std::string(catalogId)}}});
}

SkinSystem::SkinList SkinSystem::GetSkins(EAvailability availability) const {
    return GetSkins(Filters{{.Availability = availability}});
}

SkinSystem::SkinList SkinSystem::GetSkins(std::string_view catalogId, const Filters& filters) const {
    return GetSkins(*GetCatalogFromId(catalogId), filters);
}

SkinSystem::SkinList SkinSystem::GetSkins(Catalog& catalog, const Filters& filters) const {
    return GetSkins(CatalogList{catalog}, filters);
}

SkinSystem::SkinList SkinSystem::GetSkins(const CatalogList& catalogs, const Filters& filters) const {
    SkinList skins;
    for (const Ref<Catalog>& catalog : catalogs) {
        for (const Ref<ISkin>& skin : catalog->Skins()) {
            // No filters means no restriction. This needs its own test, since a match to any of
            // none is false. A skin that matches several filters is still added once.
            if (filters.empty() || IsSkinMatchToAnyFilter(*skin, filters)) skins.push_back(skin);
        }
    }
    return skins;
}

bool SkinSystem::IsSkinMatchToAnyFilter(const ISkin& skin, const Filters& filters) const {
    return std::ranges::any_of(filters, [&](const Filter& filter) { return IsSkinMatchToFilter(skin, filter); });
}

// True for an empty list, where the test for any filter is false.
bool SkinSystem::IsSkinMatchToAllFilters(const ISkin& skin, const Filters& filters) const {
    return std::ranges::all_of(filters, [&](const Filter& filter) { return IsSkinMatchToFilter(skin, filter); });
}

bool SkinSystem::IsSkinMatchToFilter(const ISkin& skin, const Filter& filter) const {
    // The filter needs the skin's own catalog, both for its ownership and to compare the catalog's
    // id.
    return filter.Matches(skin, *GetCatalog(skin));
}

} // namespace meta
