/*
 * Starts loading in the constructor, records the arrival, and gives the template back in the
 * destructor.
 */
#include "game/loading/template_load.h"

#include "foundation/assets/assets_loader.h"

namespace game {

TemplateLoad::TemplateLoad(const AssetRef<GameObject>& reference, Callback<Ref<GameObject>> onLoaded) {
    const auto onArrived = [this, onLoaded = std::move(onLoaded)](Ref<GameObject> loaded) {
        // Both fields are set before onLoaded runs, because the preloader's callback reads them.
        _template = loaded;
        _isDone = true;
        onLoaded(loaded);
    };
    foundation::AssetsLoader::LoadAssetAsync(reference, {this, onArrived});
}

TemplateLoad::~TemplateLoad() { foundation::AssetsLoader::UnloadAsset(_template); }

} // namespace game
