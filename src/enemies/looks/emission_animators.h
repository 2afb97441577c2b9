#pragma once

#include "engine/core/curve.h"
#include "prelude.h"

namespace engine {
class SkinnedMeshRenderer;
} // namespace engine

namespace enemies {

class Zombie;

/// Swings a phase between 0 and 1 for as long as its zombie lives; a subclass shows it.
class BaseEmissionAnimator : public Component {
public:
    static float TickValue(float value, bool& isReverse, float speed, float deltaTime);

    void Construct(Zombie& zombie);

private:
    void OnDisable() override { StopAnimationRoutine(); }
    virtual void Show(float phase) = 0;

    void RunAnimationRoutine();
    void StopAnimationRoutine() { _animationRoutine.Stop(); }
    Routine AnimationRoutine(float speed);

    /// Change of phase in a second.
    float _animationsSpeed = 1;
    RoutineHandle _animationRoutine;

    ENGINE_COMPONENT(BaseEmissionAnimator, (Component), (_animationsSpeed))
};

/// Pulses "_Brightness" and "_Shadow" of one material slot.
class MaterialEmissionAnimator final : public BaseEmissionAnimator {
    void Show(float phase) override;

    std::vector<Ref<SkinnedMeshRenderer>> _materialsRenderers;
    int _materialIndex = 0;
    Curve _brightnessAnimationCurve;
    Curve _shadowAnimationCurve;

    ENGINE_COMPONENT(MaterialEmissionAnimator, (BaseEmissionAnimator),
                     (_materialsRenderers, _materialIndex, _brightnessAnimationCurve, _shadowAnimationCurve))
};

/// Pulses the weight of one blend shape.
class ShapeEmissionAnimator final : public BaseEmissionAnimator {
    void Validate() const override;
    void Show(float phase) override;

    std::vector<Ref<SkinnedMeshRenderer>> _shapesRenderers;
    int _shapeIndex = 0;
    Curve _animationCurves;

    ENGINE_COMPONENT(ShapeEmissionAnimator, (BaseEmissionAnimator), (_shapesRenderers, _shapeIndex, _animationCurves))
};

} // namespace enemies
