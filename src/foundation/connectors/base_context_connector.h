#pragma once

#include "prelude.h"

namespace engine {
class Context;
}

namespace foundation {

/// Adds installers that are kept elsewhere to a context, before that context installs.
class BaseContextConnector : public Component {
public:
    enum class ContainerSources { Selected = 0, SceneContext = 1, SearchHierarchy = 3 };
    ENGINE_NESTED_ENUM(ContainerSources, Selected, SceneContext, SearchHierarchy)

    /// Runs the connectors of one object, in their order.
    static void InitializeAllOn(const GameObject& object);

    void Construct() { Initialize(); }
    /// Only the first call does anything.
    void Initialize();
    void Validate() const override;

protected:
    virtual std::vector<Ref<ComponentInstaller>> GetInstallers() const = 0;
    /// Appends them to the context's lists, after what it holds.
    virtual void AddInstallers(Context& context, const std::vector<Ref<ComponentInstaller>>& installers) const = 0;

private:
    void OnCreate() override { Initialize(); }

    Ref<Context> FindContext() const;
    Ref<Context> FindSceneContext() const;

    Ref<Context> _context;
    ContainerSources _containerSource = ContainerSources::Selected;
    bool _isIgnoreDisabled = true;
    bool _isInitialized = false;

    ENGINE_COMPONENT(BaseContextConnector, (Component), (_context, _containerSource, _isIgnoreDisabled))
};

} // namespace foundation
