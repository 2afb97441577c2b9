/*
 * Makes a copy of the referenced template, places it beside this object, and releases it on
 * request.
 */
#include "game/loading/template_reference_spawner.h"

#include "foundation/assets/assets_loader.h"

namespace game {

ENGINE_REGISTER(TemplateReferenceSpawner)

void TemplateReferenceSpawner::Validate() const {
    Require(static_cast<bool>(_templateReference), "_templateReference must be set");
}

void TemplateReferenceSpawner::LoadAndInstance(Callback<Ref<GameObject>> callback) {
    const auto onMade = [this, callback = std::move(callback)](Ref<GameObject> instance) {
        // The copy is requested with this transform, then moved to this object's own parent.
        if (instance) instance->GetTransform().SetParent(GetTransform().Parent());
        _instance = instance;
        callback(instance);
    };
    foundation::AssetsLoader::InstanceAsync(_templateReference, &GetTransform(), {this, onMade});
}

void TemplateReferenceSpawner::ReleaseAndUnload() {
    // The field is emptied as it is read, so a second call, or one after a failed load, releases
    // nothing.
    if (GameObject* instance = std::exchange(_instance, nullptr))
        foundation::AssetsLoader::TryReleaseInstance(*instance);
}

} // namespace game
