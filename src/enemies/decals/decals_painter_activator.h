/*
 * Declares the link between a zombie's visual controller and its paintable surface. The device and
 * the remote switch must both allow painting, and the material events then drive the surface.
 */
#pragma once

#include "prelude.h"

namespace engine {
class PaintableSurface;
} // namespace engine

namespace enemies {

class DecalsPainterConfig;
class DecalsPainterRemoteConfig;
class ZombieVisualController;

/// Decides once whether a zombie's skin takes paint, and wipes it between lives.
class DecalsPainterActivator final : public Object, public IInitializable {
public:
    DecalsPainterActivator(PaintableSurface& paintable, ZombieVisualController& zombieVisualController,
                           DecalsPainterConfig& config, DecalsPainterRemoteConfig& remoteConfig)
        : _paintable(paintable),
          _zombieVisualController(zombieVisualController),
          _config(config),
          _remoteConfig(remoteConfig) {}

    void Initialize() override;
    // Evaluates both conditions afresh at each call, but Initialize applies the answer just once,
    // so a later change of the remote switch does not alter this surface.
    bool IsNeedActivate() const;

private:
    void OnMaterialsSpawned();
    void OnMaterialsDespawned();

    PaintableSurface& _paintable;
    ZombieVisualController& _zombieVisualController;
    DecalsPainterConfig& _config;
    DecalsPainterRemoteConfig& _remoteConfig;
};

} // namespace enemies
