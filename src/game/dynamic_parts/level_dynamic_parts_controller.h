#pragma once

#include <map>
#include <span>

#include "game/loading/template_load.h"

namespace game {

class DynamicPart;
class LevelConfig;
class LevelsController;

/// Takes dynamic parts from their pools, and gives them back when they are finished or the level is unloaded.
class LevelDynamicPartsController final : public Object, public IInitializable, public IDisposable {
public:
    struct Request {
        Vector3 position{0};
        Quaternion rotation = Math::Identity;
        /// The controller's own root when empty.
        Ref<Transform> parent;
        bool useInjection = false;
        Callback<DynamicPart&> callback;
    };

    LevelDynamicPartsController(const std::string& viewsParentGroup, Container& container,
                                LevelsController& levelsController);

    void Initialize() override;
    void Dispose() override;

    void SpawnTemplate(const GameObject& original, const Request& request);
    void SpawnTemplates(std::span<const Template<>> originals, const Request& request);
    /// The first request for a reference waits for its load, and is dropped if the level or the requester goes
    /// meanwhile.
    void LoadAndCreateTemplate(const AssetRef<GameObject>& reference, const Request& request);
    void LoadAndCreateTemplates(std::span<const AssetRef<GameObject>> references, const Request& request);

private:
    Routine LoadAndCreateRoutine(AssetRef<GameObject> reference, Request request);
    void OnLevelUnloaded(const LevelConfig& levelConfig);
    void OnPooledDisabled(DynamicPart& part);
    void DespawnSpawnedItem(DynamicPart& part);
    void DespawnSpawnedItems();
    void UnloadLoadedItems();

    Ref<Transform> _root;
    Container& _diContainer;
    LevelsController& _levelsController;
    std::vector<Ref<DynamicPart>> _spawnedItems;
    std::map<AssetRef<GameObject>, TemplateLoad> _loadedTemplates;
};

/// Binds the LevelDynamicPartsController.
class LevelDynamicPartsComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    std::string _viewsParentGroup;

    ENGINE_COMPONENT(LevelDynamicPartsComponentInstaller, (ComponentInstaller), (_viewsParentGroup))
};

} // namespace game
