#pragma once

#include "prelude.h"

namespace services {
class RemoteConfigStorageManager;
} // namespace services

namespace ui {

/// The remote flags of the optional render passes.
class PostEffectsRemoteConfig final : public Object {
public:
    explicit PostEffectsRemoteConfig(Named<services::RemoteConfigStorageManager, "effects_post"> manager)
        : _manager(manager) {}

    bool IsGlitchesActive() const;
    bool IsGrayscaleActive() const;
    bool IsRedEyesActive() const;
    bool IsDecalsActive() const;

private:
    Ref<services::RemoteConfigStorageManager> _manager;
};

/// Switches the optional render passes by their remote flags, once, when the game scene starts.
class PostEffectsController final : public Object, public IInitializable {
public:
    explicit PostEffectsController(PostEffectsRemoteConfig& remoteConfig) : _remoteConfig(remoteConfig) {}

    void Initialize() override;

private:
    PostEffectsRemoteConfig& _remoteConfig;
};

/// Binds the PostEffectsController and its flags.
class PostEffectsInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace ui
