/*
 * Registers the concrete catalogs and builds the combined list, in which plain skins come first,
 * then object skins, then asset skins.
 */
#include "meta/skins/catalog_kinds.h"

#include "engine/ui/graphics/sprite.h"

namespace meta {

ENGINE_REGISTER(SkinCatalog)
ENGINE_REGISTER(ObjectSkinCatalog)
ENGINE_REGISTER(AssetSkinCatalog)
ENGINE_REGISTER(CombineSkinCatalog)

std::vector<Ref<ISkin>> CombineSkinCatalog::Skins() const {
    std::vector<Ref<ISkin>> skins;
    // A list whose flag is not set is left out, even if it has been filled.
    if (IsUsingSkin()) skins.insert(skins.end(), _skins.begin(), _skins.end());
    if (IsUsingObjectSkin()) skins.insert(skins.end(), _objectSkins.begin(), _objectSkins.end());
    if (IsUsingAssetSkin()) skins.insert(skins.end(), _assetSkins.begin(), _assetSkins.end());
    return skins;
}

} // namespace meta
