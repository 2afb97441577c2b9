/*
 * Hands installers to a context. OnCreate, Construct and InitializeAllOn all lead to Initialize,
 * which takes the subclass's installers, drops disabled ones if told to, finds the context and
 * calls the subclass's AddInstallers.
 */
#include "foundation/connectors/base_context_connector.h"

#include "engine/inject/context.h"
#include "engine/scene/scene.h"

namespace foundation {

void BaseContextConnector::InitializeAllOn(const GameObject& object) {
    for (BaseContextConnector* connector : object.GetComponents<BaseContextConnector>()) connector->Initialize();
}

void BaseContextConnector::Initialize() {
    // The flag is set before the work, so whichever entry point comes second adds nothing twice.
    if (std::exchange(_isInitialized, true)) return;
    std::vector<Ref<ComponentInstaller>> installers = GetInstallers();
    if (_isIgnoreDisabled) std::erase_if(installers, [](const auto& installer) { return !installer->IsEnabled(); });
    if (installers.empty()) return;

    AddInstallers(*FindContext(), installers);
}

void BaseContextConnector::Validate() const {
    Require(_context || _containerSource != ContainerSources::Selected, "no context is selected");
}

Ref<Context> BaseContextConnector::FindContext() const {
    if (_containerSource == ContainerSources::Selected) return _context;
    // Only SearchHierarchy looks at parents; when they hold no context, it ends at the scene's, as
    // SceneContext does directly.
    const Ref<Context> nearest =
        _containerSource == ContainerSources::SearchHierarchy ? GetComponentInParent<Context>() : nullptr;
    return nearest ? nearest : FindSceneContext();
}

Ref<Context> BaseContextConnector::FindSceneContext() const {
    const Ref<SceneContext> own = SceneContext::Of(GetObject().GetScene());
    return own ? own : Scenes::FindComponent<SceneContext>();
}

} // namespace foundation
