/*
 * Unloads the held template's asset when the component is destroyed, not when its instance is
 * despawned.
 */
#include "foundation/pools/asset_pooled_item.h"

#include "foundation/assets/assets_loader.h"

namespace foundation {

ENGINE_REGISTER(AssetPooledItem)

void AssetPooledItem::OnDestroy() { AssetsLoader::UnloadAsset(_template); }

} // namespace foundation
