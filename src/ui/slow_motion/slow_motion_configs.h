#pragma once

#include "engine/tween/ease.h"
#include "prelude.h"

namespace ui {

class SlowMotionBullet;

/// When the bullet camera plays.
class SlowMotionConfig final : public Asset {
public:
    bool IsStartOnEveryEnemyDeath() const { return _everyEnemyDeath; }
    void SetStartOnEveryEnemyDeath(bool isOn) { _everyEnemyDeath = isOn; }
    bool IsStartOnCheckpointComplete() const { return _checkpointComplete; }
    bool HasCameraOffset() const { return _hasCameraOffset; }
    void SetCameraOffsets(bool isOn) { _hasCameraOffset = isOn; }

private:
    bool _everyEnemyDeath = false;
    bool _checkpointComplete = true;
    bool _hasCameraOffset = true;

    ENGINE_ASSET(SlowMotionConfig, (), (_everyEnemyDeath, _checkpointComplete, _hasCameraOffset))
};

/// How long its two phases last.
class SlowMotionPlayerConfig final : public Asset {
public:
    void Validate() const override;

    /// Real seconds.
    float BulletFlyDuration = 0;
    /// Game seconds, from the hit until time runs normally again.
    float EffectDuration = 0;

    ENGINE_ASSET(SlowMotionPlayerConfig, (), (BulletFlyDuration, EffectDuration))
};

/// The bullet that it follows.
class SlowMotionBulletConfig final : public Asset {
public:
    void Validate() const override;

    SlowMotionBullet& BulletTemplate() const { return *_bulletTemplate; }

    Ease MoveEase = Ease::Unset;
    Ease SpinEase = Ease::Unset;
    Ease MoveAfterHitEase = Ease::Unset;

private:
    Template<SlowMotionBullet> _bulletTemplate;

    ENGINE_ASSET(SlowMotionBulletConfig, (), (_bulletTemplate, MoveEase, SpinEase, MoveAfterHitEase))
};

/// How the camera moves around the bullet. Rotations are Euler degrees.
class SlowMotionCameraConfig final : public Asset {
public:
    struct OffsetPoint {
        // Both are shares of the flight.
        float StartDelay = 0;
        float Duration = 0;
        Vector3 PositionOffset{0};
        Vector3 RotationOffset{0};
        Ease MoveEase = Ease::Unset;
        Ease RotateEase = Ease::Unset;

        ENGINE_RECORD(OffsetPoint, (StartDelay, Duration, PositionOffset, RotationOffset, MoveEase, RotateEase))
    };

    void Validate() const override;

    Vector3 StartOffsetPosition{0};
    Vector3 StartOffsetRotation{0};
    Ease MoveEase = Ease::Unset;
    std::vector<OffsetPoint> OffsetPoints;

    ENGINE_ASSET(SlowMotionCameraConfig, (), (StartOffsetPosition, StartOffsetRotation, MoveEase, OffsetPoints))
};

/// The four configs together.
class SlowMotionInstallerConfigs final : public Asset {
public:
    void Validate() const override;

    Ref<SlowMotionConfig> Config;
    Ref<SlowMotionPlayerConfig> PlayerConfig;
    Ref<SlowMotionBulletConfig> BulletConfig;
    Ref<SlowMotionCameraConfig> CameraConfig;

    ENGINE_ASSET(SlowMotionInstallerConfigs, (), (Config, PlayerConfig, BulletConfig, CameraConfig))
};

} // namespace ui
