#pragma once

#include "game/dynamic_parts/level_dynamic_parts_controller.h"

namespace game {

/// Dynamic parts that appear together: some loaded with their owner, some on first use.
struct DynamicPartsList {
    void Validate() const;
    void Spawn(LevelDynamicPartsController& controller, LevelDynamicPartsController::Request request) const;

    bool _useInjectionOnTemplates = false;
    std::vector<Template<>> _templates;
    bool _useInjectionOnAssets = false;
    std::vector<AssetRef<GameObject>> _assetReferences;

    ENGINE_RECORD(DynamicPartsList, (_useInjectionOnTemplates, _templates, _useInjectionOnAssets, _assetReferences))
};

} // namespace game
