/*
 * Checks that the listed parts can be spawned, and sends both lists to the controller, the
 * templates first and the asset references after them.
 */
#include "game/dynamic_parts/dynamic_parts_list.h"

#include "game/dynamic_parts/dynamic_part.h"

namespace game {

void DynamicPartsList::Validate() const {
    for (const Template<>& original : _templates)
        Require(original && original->GetComponent<DynamicPart>(), "each of _templates needs a DynamicPart");
    for (const AssetRef<GameObject>& reference : _assetReferences) Assets::Load<DynamicPart>(reference.name);
}

void DynamicPartsList::Spawn(LevelDynamicPartsController& controller,
                             LevelDynamicPartsController::Request request) const {
    // The request is this method's own copy, so its flag can be set for each list without touching
    // the caller's.
    request.useInjection = _useInjectionOnTemplates;
    controller.SpawnTemplates(_templates, request);
    request.useInjection = _useInjectionOnAssets;
    controller.LoadAndCreateTemplates(_assetReferences, request);
}

} // namespace game
