/*
 * Declares the service that turns explosions into camera shakes, the curve that sets their
 * strength, and an installer that binds the service with its config. The config is copied into the
 * installer and again into the service, while the scene objects are held by reference and must
 * outlive the service.
 */
#pragma once

#include "engine/core/curve.h"
#include "prelude.h"

namespace player {

class ArmsActor;
class BaseExplosionConfig;
class CameraPhysic;
class ExplosionsSystem;

/// Shakes the camera at each explosion, the harder the nearer it is.
class PlayerCameraShakerByExplosions final : public Object, public IInitializable, public IDisposable {
public:
    struct Config {
        /// Over the distance in metres.
        Curve _scaleAnimationCurve = Curve::Linear(0, 1, 1, 0);

        // On the default line, from 1 at 0 m down to 0 at 1 m, a distance of 0.25 gives 0.75.
        float GetScale(float distance) const { return _scaleAnimationCurve.Evaluate(distance); }
        void Validate() const;

        ENGINE_RECORD(Config, (_scaleAnimationCurve))
    };

    // The base is written with its namespace because the plain name already means this nested
    // class here.
    class Installer final : public engine::Installer {
    public:
        explicit Installer(const Config& config) : _config(config) {}
        void InstallBindings(Container& container) override;

    private:
        Config _config;
    };

    PlayerCameraShakerByExplosions(const Config& config, ArmsActor& armsActor, CameraPhysic& cameraPhysic,
                                   ExplosionsSystem& explosionsSystem);

    void Initialize() override;
    void Dispose() override;

private:
    void OnExploded(const BaseExplosionConfig& explosion, Vector3 position);

    Config _config;
    ArmsActor& _armsActor;
    CameraPhysic& _cameraPhysic;
    ExplosionsSystem& _explosionsSystem;
};

} // namespace player
