#include "engine/inject/context.h"

#include "engine/scene/scene.h"
#include "engine/system/project_settings.h"

namespace engine {

ENGINE_REGISTER(ProjectContext)
ENGINE_REGISTER(SceneContext)
ENGINE_REGISTER(ObjectContext)

namespace {

struct Project {
    Ref<ProjectContext> context;
    Event<ProjectContext&> preInstall;
};

void GatherInjectables(GameObject& object, std::vector<Ref<Component>>& components, const Context* owner = nullptr) {
    ObjectContext* context = object.GetComponent<ObjectContext>();
    if (context && context != owner) return components.push_back(context);
    for (const auto& component : object.Components()) {
        if (component.get() != owner) components.emplace_back(*component);
    }
    for (Transform* child : object.GetTransform().Children()) GatherInjectables(child->GetObject(), components);
}

} // namespace

// An object that was never active gets no OnDestroy, yet its context may have been initialised.
Context::~Context() {
    if (_container) _container->Dispose();
}

Container& Context::GetContainer() const {
    if (!_container) throw std::logic_error(fmt::format("The context of \"{}\" is not installed", GetObject().Path()));
    return *_container;
}

std::vector<Ref<Component>> Context::InjectablesOf(GameObject& object) {
    std::vector<Ref<Component>> components;
    GatherInjectables(object, components);
    return components;
}

void Context::InitializeAll(const std::vector<Ref<Context>>& contexts) {
    for (const Context* context : contexts) {
        if (context) context->_container->Initialize();
    }
}

void Context::InstallUnder(Container* parent, bool placesAtRoot, std::vector<Ref<Context>>& contexts) {
    if (_container) return;
    _container = std::make_unique<Container>(parent, &GetTransform(), placesAtRoot);
    std::vector<Ref<Component>> components;
    GetInjectableComponents(components);
    RunInstallers();

    for (const Ref<Component>& component : components) {
        if (component && !component.As<ObjectContext>()) _container->QueueForInject(*component);
    }
    _container->Build();
    _container->InjectAll(components, contexts);
    contexts.emplace_back(this);
}

void Context::GetInjectableComponents(std::vector<Ref<Component>>& components) {
    GatherInjectables(GetObject(), components, this);
}

void Context::OnPhysicsStep() {
    if (_container) _container->FixedTick();
}

void Context::OnUpdate() {
    if (_container) _container->Tick();
}

void Context::OnLateUpdate() {
    if (_container) _container->LateTick();
}

void Context::OnDestroy() {
    if (_container) _container->Dispose();
}

void Context::RunInstallers() {
    for (const Ref<AssetInstaller>& installer : _assetInstallers) {
        _container->Inject(*installer);
        installer->InstallBindings(*_container);
    }
    std::vector<Ref<ComponentInstaller>> installers = GetComponents<ComponentInstaller>();
    std::erase_if(installers, [](const auto& each) { return !each->IsEnabled(); });
    for (const auto& listed : _installers) {
        if (std::ranges::find(installers, listed) == installers.end()) installers.push_back(listed);
    }
    for (const auto& original : _installerTemplates) {
        const GameObject& copy = Instantiate(original->GetObject(), GetTransform());
        for (const auto& each : copy.GetComponents<ComponentInstaller>()) {
            if (&each->Type() == &original->Type()) installers.push_back(each);
        }
    }
    for (const Ref<ComponentInstaller>& installer : installers) {
        _container->Inject(*installer);
        installer->InstallBindings(*_container);
    }
}

ProjectContext& ProjectContext::Instance() {
    Project& project = Global<Project>();
    if (project.context) return *project.context;

    const std::string& name = ProjectSettings::Get().projectContext;
    const Placement home = Scenes::Persistent().AsPlacement();
    GameObject& object =
        name.empty() ? GameObject::Create("ProjectContext", home) : Assets::Load<GameObject>(name).CopyHeld(home);
    ProjectContext& context = object.GetOrAddComponent<ProjectContext>();
    project.context = context;
    project.preInstall(context);

    std::vector<Ref<Context>> contexts;
    context.InstallUnder(nullptr, false, contexts);
    object.Release();
    InitializeAll(contexts);
    return context;
}

Event<ProjectContext&>& ProjectContext::PreInstall() { return Global<Project>().preInstall; }

Ref<SceneContext> SceneContext::Of(const Scene& scene) {
    const auto contexts = scene.FindComponents<SceneContext>();
    return contexts.empty() ? nullptr : contexts.front();
}

void SceneContext::Install(std::vector<Ref<Context>>& contexts) {
    InstallUnder(&ProjectContext::Instance().GetContainer(), true, contexts);
}

void SceneContext::GetInjectableComponents(std::vector<Ref<Component>>& components) {
    for (Transform* root : GetObject().GetScene().Roots()) GatherInjectables(root->GetObject(), components, this);
}

void ObjectContext::Install(Container& parent, std::vector<Ref<Context>>& contexts) {
    InstallUnder(&parent, false, contexts);
}

} // namespace engine
