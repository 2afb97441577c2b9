#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/inject/container.h"

namespace engine {

class Scene;

/// Marks a component of a scene that is created and enabled, uninjected, before the scene's context installs.
class ICreatedBeforeContext {
protected:
    virtual ~ICreatedBeforeContext() = default;
};

/// Owns a container and gives it its callbacks. It runs the installers of its config list, those on its own object,
/// those of its component list and those of its templates, in that order.
class Context : public Component {
public:
    ~Context() override;

    /// Exists from the start of the installation.
    Container& GetContainer() const;
    bool IsInstalled() const { return _container != nullptr; }

    // Both only count before the context installs.
    void AddInstaller(ComponentInstaller& installer) { _installers.emplace_back(installer); }
    void AddInstallerTemplate(ComponentInstaller& original) { _installerTemplates.emplace_back(original); }

    /// The components on and below the object. An object context stands for everything that is its to inject.
    static std::vector<Ref<Component>> InjectablesOf(GameObject& object);
    static void InitializeAll(const std::vector<Ref<Context>>& contexts);

protected:
    /// Appends itself, after the contexts nested in it, to those that wait to be initialised.
    void InstallUnder(Container* parent, bool placesAtRoot, std::vector<Ref<Context>>& contexts);
    /// Called before the installers run.
    virtual void GetInjectableComponents(std::vector<Ref<Component>>& components);

private:
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void RunInstallers();

    std::vector<Ref<AssetInstaller>> _assetInstallers;
    std::vector<Ref<ComponentInstaller>> _installers;
    std::vector<Template<ComponentInstaller>> _installerTemplates;
    std::unique_ptr<Container> _container;

    ENGINE_COMPONENT(Context, (Component), (_assetInstallers, _installers, _installerTemplates))
};

/// The context of the whole run, made from the project's template when it is first asked for.
class ProjectContext final : public Context {
public:
    static ProjectContext& Instance();
    /// Raised once the object exists, before any of its installers runs.
    static Event<ProjectContext&>& PreInstall();

    ENGINE_COMPONENT(ProjectContext, (Context), ())
};

/// The context of a scene, which injects all the scene's objects before they are created.
class SceneContext final : public Context {
public:
    static Ref<SceneContext> Of(const Scene& scene);

    void Install(std::vector<Ref<Context>>& contexts);

private:
    void GetInjectableComponents(std::vector<Ref<Component>>& components) override;

    ENGINE_COMPONENT(SceneContext, (Context), ())
};

/// The context of one object and its children. It installs when the object is injected.
class ObjectContext : public Context {
public:
    void Install(Container& parent, std::vector<Ref<Context>>& contexts);

    ENGINE_COMPONENT(ObjectContext, (Context), ())
};

} // namespace engine
