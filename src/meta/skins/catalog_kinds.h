/*
 * Defines the concrete catalogs by the type of skin they hold. Each one only supplies Skins, from
 * which the Catalog base does its loading, checks and lookups. CatalogOf serves a single list,
 * while CombineSkinCatalog joins up to three, as its flags choose.
 */
#pragma once

#include <string_view>
#include <vector>

#include "meta/skins/catalog.h"
#include "meta/skins/skin.h"

namespace meta {

/// A catalog of one kind of skin.
template <class Kind>
class CatalogOf : public Catalog {
public:
    // Builds the common list from the typed one, turning each Kind into a Ref<ISkin>.
    std::vector<Ref<ISkin>> Skins() const override { return {_skins.begin(), _skins.end()}; }

private:
    std::vector<Kind> _skins;

    ENGINE_ASSET(CatalogOf, (Catalog), (_skins))
};

class SkinCatalog final : public CatalogOf<Ref<Skin>> {
    ENGINE_ASSET(SkinCatalog, (CatalogOf), ())
};

class ObjectSkinCatalog final : public CatalogOf<Template<ObjectSkin>> {
    ENGINE_ASSET(ObjectSkinCatalog, (CatalogOf), ())
};

class AssetSkinCatalog final : public CatalogOf<Ref<AssetSkin>> {
    ENGINE_ASSET(AssetSkinCatalog, (CatalogOf), ())
};

// The values are bits to be combined: Skin and Asset together are 2 + 8 = 10, which takes in
// _skins and _assetSkins but not _objectSkins.
enum class UsingSkinTypes { None = 0, Skin = 2, Object = 4, Asset = 8, Everything = 15 };
ENGINE_ENUM(UsingSkinTypes, None, Skin, Object, Asset, Everything)
ENGINE_FLAGS(UsingSkinTypes)

/// A catalog of those kinds of skin that its flags name.
class CombineSkinCatalog final : public Catalog {
public:
    std::vector<Ref<ISkin>> Skins() const override;
    bool IsUsingSkin() const { return HasFlag(_usingSkinTypes, UsingSkinTypes::Skin); }
    bool IsUsingObjectSkin() const { return HasFlag(_usingSkinTypes, UsingSkinTypes::Object); }
    bool IsUsingAssetSkin() const { return HasFlag(_usingSkinTypes, UsingSkinTypes::Asset); }

private:
    // With None, the default, Skins returns an empty list whatever the lists below hold.
    UsingSkinTypes _usingSkinTypes = UsingSkinTypes::None;
    std::vector<Ref<Skin>> _skins;
    std::vector<Template<ObjectSkin>> _objectSkins;
    std::vector<Ref<AssetSkin>> _assetSkins;

    ENGINE_ASSET(CombineSkinCatalog, (Catalog), (_usingSkinTypes, _skins, _objectSkins, _assetSkins))
};

} // namespace meta
