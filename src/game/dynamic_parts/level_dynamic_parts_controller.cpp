#include "game/dynamic_parts/level_dynamic_parts_controller.h"

#include "game/dynamic_parts/dynamic_part.h"
#include "game/loading/levels_controller.h"

namespace game {

ENGINE_REGISTER(LevelDynamicPartsComponentInstaller)

LevelDynamicPartsController::LevelDynamicPartsController(const std::string& viewsParentGroup, Container& container,
                                                         LevelsController& levelsController)
    : _root(GameObject::Create(viewsParentGroup).GetTransform()),
      _diContainer(container),
      _levelsController(levelsController) {}

void LevelDynamicPartsController::Initialize() {
    _levelsController.LevelUnloaded.Add(this, &LevelDynamicPartsController::OnLevelUnloaded);
}

void LevelDynamicPartsController::Dispose() {
    _levelsController.LevelUnloaded.Remove(this, &LevelDynamicPartsController::OnLevelUnloaded);
    DespawnSpawnedItems();
    UnloadLoadedItems();
}

void LevelDynamicPartsController::SpawnTemplate(const GameObject& original, const Request& request) {
    // A template without one is a content mistake, which is reported rather than taken down with the level.
    if (!original.GetComponent<DynamicPart>())
        return Log::Error("The template \"{}\" has no DynamicPart", original.Name());
    GameObject* instance =
        Pools::Spawn(original, {request.position, request.rotation, request.parent ? request.parent : _root});
    if (!instance) return;
    if (request.useInjection) _diContainer.Inject(*instance);
    DynamicPart& part = *instance->GetComponent<DynamicPart>();
    part.Disabled.Add(this, &LevelDynamicPartsController::OnPooledDisabled);
    _spawnedItems.emplace_back(part);
    request.callback(part);
}

void LevelDynamicPartsController::SpawnTemplates(std::span<const Template<>> originals, const Request& request) {
    for (const Template<>& original : originals) SpawnTemplate(*original, request);
}

void LevelDynamicPartsController::LoadAndCreateTemplate(const AssetRef<GameObject>& reference, const Request& request) {
    Routines::Start(LoadAndCreateRoutine(reference, request), this);
}

void LevelDynamicPartsController::LoadAndCreateTemplates(std::span<const AssetRef<GameObject>> references,
                                                         const Request& request) {
    for (const AssetRef<GameObject>& reference : references) LoadAndCreateTemplate(reference, request);
}

Routine LevelDynamicPartsController::LoadAndCreateRoutine(AssetRef<GameObject> reference, Request request) {
    const bool hadParent = request.parent;
    const Ref<TemplateLoad> load = _loadedTemplates.try_emplace(reference, reference).first->second;
    co_await WaitUntil([load] { return !load || load->IsDone(); });
    // A failed load has been logged. Forgetting it lets a later request try again.
    if (load && !load->Loaded()) _loadedTemplates.erase(reference);
    // A prop that asked and is gone by now (its level unloaded, or it was destroyed) would get a part nobody owns,
    // floating where the prop was or under the root in the next level.
    const bool isRequesterGone = request.callback.IsOrphaned() || (hadParent && !request.parent);
    if (load && !isRequesterGone) SpawnTemplate(*load->Loaded(), request);
}

// Loaded templates stay for the next level.
void LevelDynamicPartsController::OnLevelUnloaded(const LevelConfig&) { DespawnSpawnedItems(); }

void LevelDynamicPartsController::OnPooledDisabled(DynamicPart& part) {
    DespawnSpawnedItem(part);
    std::erase(_spawnedItems, &part);
}

// The pool shelves the part it takes back, so it is not parked under the root first.
void LevelDynamicPartsController::DespawnSpawnedItem(DynamicPart& part) {
    part.Disabled.Remove(this, &LevelDynamicPartsController::OnPooledDisabled);
    part.ChangeActive(false);
    Pools::Despawn(part.GetObject());
}

// Giving one part back also gives back those that hang under it, which leave the list as they finish: hence the copy,
// and the second look. Parts still loading are dropped too, or they would appear in the next level.
void LevelDynamicPartsController::DespawnSpawnedItems() {
    Routines::StopAll(this);
    for (DynamicPart* part : std::vector(_spawnedItems)) {
        if (part && std::find(_spawnedItems.begin(), _spawnedItems.end(), part) != _spawnedItems.end())
            DespawnSpawnedItem(*part);
    }
    _spawnedItems.clear();
}

void LevelDynamicPartsController::UnloadLoadedItems() { _loadedTemplates.clear(); }

void LevelDynamicPartsComponentInstaller::InstallBindings(Container& container) {
    container.Bind<LevelDynamicPartsController>().AsInterfacesAndSelf().With(_viewsParentGroup).Eager();
}

} // namespace game
