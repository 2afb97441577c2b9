#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace engine {

class Container;

/// Adds a feature's bindings to a container. It is injected before it installs.
class IInstaller {
public:
    virtual void InstallBindings(Container& container) = 0;

protected:
    ~IInstaller() = default;
};

/// Run from code with `container.Install<T>(arguments...)`, which go to its constructor.
class Installer : public Object, public IInstaller {};

/// Run by the context on whose object it sits, or which lists it.
class ComponentInstaller : public Component, public IInstaller {
    ENGINE_COMPONENT(ComponentInstaller, (Component), ())
};

/// A config that a context lists.
class AssetInstaller : public Asset, public IInstaller {
    ENGINE_ASSET(AssetInstaller, (), ())
};

} // namespace engine
