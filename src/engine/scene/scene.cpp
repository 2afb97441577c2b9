#include "engine/scene/scene.h"

#include <ranges>

#include "engine/assets/content.h"
#include "engine/assets/tree_builder.h"
#include "engine/inject/context.h"
#include "engine/scene/world.h"
#include "engine/system/project_settings.h"

namespace engine {
namespace {

struct SceneList {
    Scene persistent{"(persistent)"};
    Scene templates{"(templates)", true};
    std::vector<std::unique_ptr<Scene>> loaded;
    std::vector<std::unique_ptr<Scene>> unloading;
    Ref<Scene> active;
    Event<Scene&> sceneLoaded;
};

SceneList& List() { return Global<SceneList>(); }

std::string FileOf(std::string_view name) { return fmt::format("scenes/{}.json", name); }

/// Contexts go last, since the rest uses their services.
void DestroyRoots(const Scene& scene) {
    std::vector<Transform*> roots = scene.Roots();
    std::ranges::stable_partition(roots, [](Transform* root) -> bool {
        return root->GetObject().GetComponent<SceneContext>() || root->GetObject().GetComponent<ProjectContext>();
    });
    for (Transform* root : roots | std::views::reverse) root->GetObject().Destroy();
}

void Unload(Scene& scene) {
    auto& loaded = List().loaded;
    const auto found = std::ranges::find(loaded, &scene, &std::unique_ptr<Scene>::get);
    if (found == loaded.end()) return;
    List().unloading.push_back(std::move(*found));
    loaded.erase(found);
    if (List().active == &scene) List().active = loaded.empty() ? nullptr : loaded.front().get();
    DestroyRoots(scene);
}

void UnloadLoaded() {
    while (!List().loaded.empty()) Unload(*List().loaded.back());
}

void Complete(SceneOperation& operation) {
    operation.progress = 1;
    operation.isDone = true;
    operation.Completed();
}

Routine LoadRoutine(std::shared_ptr<SceneOperation> operation, std::string name, ELoadMode mode) {
    co_await NextFrame();
    operation->progress = SceneOperation::HELD_PROGRESS;
    co_await NextFrame();
    co_await WaitUntil([&] { return operation->allowActivation; });
    Guarded([&] { operation->scene = Scenes::Load(name, mode); });
    Complete(*operation);
}

Routine UnloadRoutine(std::shared_ptr<SceneOperation> operation, Ref<Scene> scene) {
    co_await NextFrame();
    if (scene) Unload(*scene);
    co_await NextFrame();
    Complete(*operation);
}

void BringToLife(Scene& scene) {
    const auto sceneContexts = scene.FindComponents<SceneContext>();
    std::vector<Ref<Context>> contexts;
    for (const auto& early : scene.FindComponents<ICreatedBeforeContext>()) {
        Component& component = *early.As<Component>();
        component.GetObject().Release(component);
    }
    if (!sceneContexts.empty()) sceneContexts.front()->Install(contexts);
    // A copy, since what a root makes as it comes to life joins the scene's roots.
    const std::vector<Transform*> roots = scene.Roots();
    for (Transform* root : roots) root->GetObject().Release();
    Context::InitializeAll(contexts);
}

} // namespace

int Scene::BuildIndex() const {
    const auto& names = ProjectSettings::Get().scenes;
    const auto found = std::ranges::find(names, _name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

Placement Scene::AsPlacement() {
    Placement placement;
    placement.scene = this;
    return placement;
}

void SceneRef::Read(const Json& json, FieldReader&) {
    name = json.IsNull() ? "" : json.AsString();
    Require(name.empty() || Content::Exists(FileOf(name)), fmt::format("there is no scene \"{}\"", name));
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(int buildIndex, ELoadMode mode) {
    const auto& names = ProjectSettings::Get().scenes;
    return buildIndex >= 0 && buildIndex < std::ssize(names) ? LoadAsync(names[buildIndex], mode) : nullptr;
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string name, ELoadMode mode) {
    auto operation = std::make_shared<SceneOperation>();
    Routines::Start(LoadRoutine(operation, std::move(name), mode));
    return operation;
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(Scene& scene) {
    auto operation = std::make_shared<SceneOperation>();
    Routines::Start(UnloadRoutine(operation, scene));
    return operation;
}

Scene& Scenes::Load(const std::string& name, ELoadMode mode) {
    if (mode == ELoadMode::Single) UnloadLoaded();
    Scene& scene = *List().loaded.emplace_back(std::make_unique<Scene>(name));
    // Whatever a scene makes while it comes to life belongs to it.
    const Ref<Scene> previous = std::exchange(List().active, scene);
    try {
        GameObject& holder = BuildTree(FileOf(name), scene);
        const std::vector<Transform*> roots = holder.GetTransform().Children();
        for (Transform* root : roots) root->SetParent(nullptr, EKeep::LocalPose);
        holder.Destroy();
        BringToLife(scene);
    } catch (...) {
        List().active = previous;
        Unload(scene);
        throw;
    }
    if (previous) List().active = previous;
    Guarded([&] { List().sceneLoaded(scene); });
    return scene;
}

Event<Scene&>& Scenes::SceneLoaded() { return List().sceneLoaded; }

Scene& Scenes::Active() { return List().active ? *List().active : Persistent(); }
void Scenes::SetActive(Scene& scene) { List().active = scene; }
Scene& Scenes::Persistent() { return List().persistent; }
Scene& Scenes::Templates() { return List().templates; }

Ref<Scene> Scenes::Find(int buildIndex) {
    for (const auto& scene : List().loaded) {
        if (scene->BuildIndex() == buildIndex) return *scene;
    }
    return {};
}

std::vector<Ref<Scene>> Scenes::Loaded() {
    std::vector<Ref<Scene>> scenes{Persistent()};
    for (const auto& scene : List().loaded) scenes.emplace_back(*scene);
    return scenes;
}

void Scenes::EndFrame() {
    World::Get().FreeDestroyed();
    // A scene stays until the objects that its teardown left behind are gone too.
    std::erase_if(List().unloading, [](const auto& scene) { return scene->Roots().empty(); });
    for (const auto& scene : List().unloading) DestroyRoots(*scene);
}

void Scenes::UnloadAll() {
    UnloadLoaded();
    while (!List().unloading.empty()) EndFrame();
    for (const Scene* scene : {&Persistent(), &Templates()}) {
        while (!scene->Roots().empty()) {
            DestroyRoots(*scene);
            EndFrame();
        }
    }
}

} // namespace engine
