#include "engine/scene/scene.h"

#include <array>
#include <optional>
#include <ranges>

#include "engine/assets/assets.h"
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
    /// Being made, before they join the loaded ones.
    std::vector<std::unique_ptr<Scene>> building;
    std::vector<std::unique_ptr<Scene>> unloading;
    Ref<Scene> active;
    Event<Scene&> sceneLoaded;
    EThreadPriority backgroundLoadingPriority = EThreadPriority::Normal;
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

/// Lets a scene that was being made go as unloaded scenes go.
void Discard(const Scene& scene) {
    auto& building = List().building;
    const auto found = std::ranges::find(building, &scene, &std::unique_ptr<Scene>::get);
    if (found == building.end()) return;
    List().unloading.push_back(std::move(*found));
    building.erase(found);
    DestroyRoots(scene);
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

/// A scene whose objects are made at once and whose components are read over the frames that follow, before it joins
/// the loaded ones. Dropped before that, it goes as an unloaded scene does.
class SceneBuild {
public:
    // What one frame may read, by the background loading priority: the reading stops at whichever comes first.
    static constexpr std::array COMPONENTS_PER_FRAME{2, 4, 8, 16};
    static constexpr std::array FILES_PER_FRAME{1, 2, 4, 8};

    explicit SceneBuild(const std::string& name)
        : _scene(*List().building.emplace_back(std::make_unique<Scene>(name))) {
        try {
            AsActive([&] { _tree.emplace(FileOf(name), *_scene); });
        } catch (...) {
            Discard(*_scene);
            throw;
        }
    }

    ~SceneBuild() {
        _tree.reset();
        if (_scene) Discard(*_scene);
    }

    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;

    bool IsRead() const { return _tree->IsRead(); }
    float Progress() const { return _tree->Progress(); }

    void ReadForAFrame() {
        const auto priority = static_cast<size_t>(List().backgroundLoadingPriority);
        const int components = COMPONENTS_PER_FRAME.at(priority);
        const int files = FILES_PER_FRAME.at(priority);
        const int64_t filesBefore = Assets::ReadFileCount();
        AsActive([&] {
            for (int count = 0; count < components && !IsRead(); ++count) {
                _tree->ReadNext();
                if (Assets::ReadFileCount() - filesBefore >= files) break;
            }
        });
    }

    /// Reads what is left and brings the scene to life among the loaded ones.
    Scene& Activate() {
        auto& building = List().building;
        const auto found = std::ranges::find(building, _scene.Get(), &std::unique_ptr<Scene>::get);
        if (found == building.end()) throw std::logic_error("the scene was unloaded while it was being made");
        Scene& scene = *List().loaded.emplace_back(std::move(*found));
        building.erase(found);
        // Whatever a scene makes while it comes to life belongs to it.
        const Ref<Scene> previous = std::exchange(List().active, scene);
        try {
            GameObject& holder = _tree->Finish();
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

private:
    /// Between frames another scene is the active one again.
    template <class Function>
    void AsActive(Function function) {
        const Ref<Scene> previous = std::exchange(List().active, _scene);
        try {
            function();
        } catch (...) {
            List().active = previous;
            throw;
        }
        List().active = previous;
    }

    Ref<Scene> _scene;
    std::optional<TreeBuild> _tree;
};

void Complete(SceneOperation& operation) {
    operation.progress = 1;
    operation.isDone = true;
    operation.Completed();
}

/// Runs a step of making a scene, and logs and keeps what it throws. What broke it is told as a failed load of
/// content, since a scene is a file of the content as much as what it loads.
void BuildStep(bool& failed, const std::string& name, const std::function<void()>& function) {
    try {
        Assets::Reporting(function, fmt::format("Loading the scene \"{}\" failed", name));
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        failed = true;
    }
}

/// A scene that cannot be made completes with an empty scene as soon as that is known, without waiting for its
/// activation to be allowed.
Routine LoadRoutine(std::shared_ptr<SceneOperation> operation, std::string name, ELoadMode mode) {
    co_await NextFrame();
    bool failure = false;
    std::optional<SceneBuild> build;
    BuildStep(failure, name, [&] { build.emplace(name); });
    do {
        BuildStep(failure, name, [&] {
            if (build) build->ReadForAFrame();
            if (build) operation->progress = SceneOperation::HELD_PROGRESS * build->Progress();
        });
        if (failure) build.reset();
        co_await NextFrame();
    } while (build && !build->IsRead());
    if (build) {
        operation->progress = SceneOperation::HELD_PROGRESS;
        co_await WaitUntil([&] { return operation->allowActivation; });
        if (mode == ELoadMode::Single) UnloadLoaded();
        BuildStep(failure, name, [&] { operation->scene = build->Activate(); });
    }
    Complete(*operation);
}

Routine UnloadRoutine(std::shared_ptr<SceneOperation> operation, Ref<Scene> scene) {
    co_await NextFrame();
    if (scene) Unload(*scene);
    co_await NextFrame();
    Complete(*operation);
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
    return SceneBuild(name).Activate();
}

EThreadPriority Scenes::BackgroundLoadingPriority() { return List().backgroundLoadingPriority; }
void Scenes::SetBackgroundLoadingPriority(EThreadPriority priority) { List().backgroundLoadingPriority = priority; }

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
    while (!List().building.empty()) Discard(*List().building.back());
    while (!List().unloading.empty()) EndFrame();
    for (const Scene* scene : {&Persistent(), &Templates()}) {
        while (!scene->Roots().empty()) {
            DestroyRoots(*scene);
            EndFrame();
        }
    }
}

} // namespace engine
