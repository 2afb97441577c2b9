/*
 * Groups the data of a crosshair into a record for its look and one for the spring behind its
 * size. UICrosshair::UpdateInfo copies the sprites, the rotation and the spring data out of it. It
 * does not apply the three colours: a caller has to pass one to ChangeColor.
 */
#pragma once

#include "player/springs/ui_spring.h"

namespace engine {
class Sprite;
}

namespace player {

/// The look and the bounce of a crosshair or a hit marker.
class UICrosshairConfig final : public Asset {
public:
    struct SpriteSetup {
        // The type is written with its namespace because the member bears the same name, and a
        // plain Sprite would change its meaning within the record.
        Ref<engine::Sprite> Sprite;
        Vector2 Size{0};

        ENGINE_RECORD(SpriteSetup, (Sprite, Size))
    };

    struct CrosshairGfxSettings {
        Color NormalColor;
        Color OnEntityColor;
        Color UnusableColor;
        bool ShowWhenAiming = false;
        // Becomes the z Euler angle of the crosshair's rectangle, with x and y set to 0.
        float PivotRotation = 0;
        SpriteSetup LeftSprite;
        SpriteSetup RightSprite;
        SpriteSetup CenterSprite;
        SpriteSetup TopSprite;
        SpriteSetup BottomSprite;

        ENGINE_RECORD(CrosshairGfxSettings, (NormalColor, OnEntityColor, UnusableColor, ShowWhenAiming, PivotRotation,
                                             LeftSprite, RightSprite, CenterSprite, TopSprite, BottomSprite))
    };

    // UpdateInfo reads nothing but ScaleSpringData from this record; forces reach the spring
    // separately, through AddSpringForce.
    struct CrosshairScaleSettings {
        // Changing the two members of this type, or their order, affects Validate, which unpacks
        // them by position as stiffness and damping.
        UI_Spring::Data ScaleSpringData;
        UI_SpringForce ItemUseScaleForce;
        /// Pushes the spring in every physics step, and so sets the size at rest.
        float ScaleMultiplier = 0;
        float IdleScale = 0;
        float CrouchScale = 0;
        float ProneScale = 0;
        float WalkScale = 0;
        float RunScale = 0;
        float AirborneMultiplier = 0;
        float AimScaleMultiplier = 0;

        ENGINE_RECORD(CrosshairScaleSettings,
                      (ScaleSpringData, ItemUseScaleForce, ScaleMultiplier, IdleScale, CrouchScale, ProneScale,
                       WalkScale, RunScale, AirborneMultiplier, AimScaleMultiplier))
    };

    void Validate() const override;

    CrosshairGfxSettings GraphicsInfo;
    CrosshairScaleSettings ScaleInfo;

    ENGINE_ASSET(UICrosshairConfig, (), (GraphicsInfo, ScaleInfo))
};

} // namespace player
