#pragma once

#include "engine/inject/context.h"
#include "prelude.h"

namespace foundation {

/// An object context that runs its object's connectors first, and may inject only some listed components.
class ConfigurableObjectContext final : public ObjectContext {
private:
    void GetInjectableComponents(std::vector<Ref<Component>>& components) override;

    /// Animator states are plain data in this engine, so either value injects the same.
    bool _injectInChildrenAnimators = true;
    bool _injectInChildrenComponents = true;
    bool _checkRuntimeConnectors = true;
    /// Only counts without `_injectInChildrenComponents`.
    std::vector<Ref<Component>> _componentsToInjections;

    ENGINE_COMPONENT(ConfigurableObjectContext, (ObjectContext),
                     (_injectInChildrenAnimators, _injectInChildrenComponents, _checkRuntimeConnectors,
                      _componentsToInjections))
};

} // namespace foundation
