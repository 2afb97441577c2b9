/*
 * Loads the atlas that the engine asks for, using the request's tag as the asset's reference.
 */
#include "foundation/assets/sprite_atlases_loader.h"

#include "foundation/assets/assets_loader.h"

namespace foundation {

void SpriteAtlasesLoader::RequestAtlas(const std::string& tag, const SpriteAtlas::Answer& answer) {
    const auto onLoaded = [answer](Ref<SpriteAtlas> atlas) {
        // A failed load leaves the request without an answer.
        if (atlas) answer(*atlas);
    };
    AssetsLoader::LoadAssetAsync(AssetRef<SpriteAtlas>{tag}, {this, onLoaded});
}

} // namespace foundation
