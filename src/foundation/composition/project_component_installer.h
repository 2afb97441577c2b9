#pragma once

#include "prelude.h"

namespace engine {
class EventSystem;
}
namespace services {
class RemoteConfigsInstallConfig;
}

namespace foundation {

class ProjectConfig;
class VibrationsConfig;

/// Binds the services that last for the whole run.
class ProjectComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    void BindTools(Container& container) const;
    void BindVibrations(Container& container) const;
    void BindRemoteConfig(Container& container) const;
    static void BindABTesting(Container& container);
    void BindTemplates(Container& container) const;

    Ref<ProjectConfig> _config;
    Ref<VibrationsConfig> _vibrationsConfig;
    Ref<services::RemoteConfigsInstallConfig> _remoteConfig;
    Template<EventSystem> _eventSystem;

    ENGINE_COMPONENT(ProjectComponentInstaller, (ComponentInstaller),
                     (_config, _vibrationsConfig, _remoteConfig, _eventSystem))
};

/// The place for a context's debugging tools, of which the game has none.
class DebugToolComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container&) override {}

    ENGINE_COMPONENT(DebugToolComponentInstaller, (ComponentInstaller), ())
};

} // namespace foundation
