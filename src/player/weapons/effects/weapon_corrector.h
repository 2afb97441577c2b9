#pragma once

#include <vector>

#include "player/weapons/gun_component.h"

namespace player {

class CartridgeObject;

/// Shows the state of the magazine on the model, on top of its animation: spent rounds, and a slide that locks back.
class WeaponCorrector : public GunComponent {
public:
    /// The offsets are added in every frame, so each animator state must key the part.
    struct MovingPart {
        Ref<Transform> MovingPartTransform;
        Vector3 EmptyPosition{0};
        Vector3 EmptyRotation{0};

        ENGINE_RECORD(MovingPart, (MovingPartTransform, EmptyPosition, EmptyRotation))
    };

    struct MovingPartsCorrector {
        float MoveDelay = 0.1f;
        std::vector<MovingPart> MovingParts;

        ENGINE_RECORD(MovingPartsCorrector, (MoveDelay, MovingParts))
    };

    struct CartridgeCorrector {
        Template<CartridgeObject> CartridgeTemplate;
        std::vector<Ref<Transform>> CartridgeTransforms;
        float ReloadUpdateDelay = 0.5f;

        ENGINE_RECORD(CartridgeCorrector, (CartridgeTemplate, CartridgeTransforms, ReloadUpdateDelay))
    };

protected:
    void Initialize() override;
    void Dispose() override;
    void OnLateUpdate() override;

    virtual void OnAmmoChanged(int count);
    virtual void OnReload();

private:
    Routine RefillCartridgesRoutine(int count, int reloadingAmount);

    MovingPartsCorrector m_MovingPartsCorrector;
    CartridgeCorrector m_CartridgeCorrector;

    std::vector<Ref<CartridgeObject>> m_Cartridges;
    float m_CanUpdateMovingPartsTime = 0;
    bool m_UpdateMovingParts = false;

    ENGINE_COMPONENT(WeaponCorrector, (GunComponent), (m_MovingPartsCorrector, m_CartridgeCorrector))
};

} // namespace player
