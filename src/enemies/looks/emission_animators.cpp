#include "enemies/looks/emission_animators.h"

#include "enemies/zombie/zombie.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace enemies {
namespace {

constexpr PropertyId BRIGHTNESS = "_Brightness";
constexpr PropertyId SHADOW = "_Shadow";

} // namespace

ENGINE_REGISTER(MaterialEmissionAnimator)
ENGINE_REGISTER(ShapeEmissionAnimator)

float BaseEmissionAnimator::TickValue(float value, bool& isReverse, float speed, float deltaTime) {
    const float step = speed * deltaTime;
    // A frame of stopped time leaves the direction alone: flipping it at an end would send the next step out of range.
    if (step == 0) return value;
    value += isReverse ? -step : step;
    if (value <= 0 || value >= 1) isReverse = !isReverse;
    return Math::Clamp01(value);
}

// Heard from injection on, in place of a start at the first frame: the factory's rebirth of a new zombie comes before
// that frame, and starts the pulse itself.
void BaseEmissionAnimator::Construct(Zombie& zombie) {
    zombie.Reborn.Add(this, &BaseEmissionAnimator::RunAnimationRoutine);
    zombie.Died.Add(this, &BaseEmissionAnimator::StopAnimationRoutine);
}

void BaseEmissionAnimator::RunAnimationRoutine() {
    if (!_animationRoutine) _animationRoutine = StartRoutine(AnimationRoutine(_animationsSpeed));
}

Routine BaseEmissionAnimator::AnimationRoutine(float speed) {
    // The zombie only gets its own materials later in its rebirth; until then it wears those of its whole kind.
    co_await EndOfFrame();
    bool isReverse = false;
    for (float phase = 0;; phase = TickValue(phase, isReverse, speed, Time::Delta())) {
        Show(phase);
        co_await NextFrame();
    }
}

void MaterialEmissionAnimator::Show(float phase) {
    const float brightness = _brightnessAnimationCurve.Evaluate(phase);
    const float shadow = _shadowAnimationCurve.Evaluate(phase);
    for (const auto& renderer : _materialsRenderers) {
        const auto& materials = renderer->SharedMaterials();
        if (_materialIndex < 0 || _materialIndex >= std::ssize(materials)) continue;
        materials[_materialIndex]->SetFloat(BRIGHTNESS, brightness);
        materials[_materialIndex]->SetFloat(SHADOW, shadow);
    }
}

void ShapeEmissionAnimator::Validate() const {
    for (const auto& renderer : _shapesRenderers) {
        Require(_shapeIndex >= 0 && _shapeIndex < renderer->BlendShapeCount(), "a mesh lacks the blend shape");
    }
}

void ShapeEmissionAnimator::Show(float phase) {
    const float weight = _animationCurves.Evaluate(phase);
    for (const auto& renderer : _shapesRenderers) renderer->SetBlendShapeWeight(_shapeIndex, weight);
}

} // namespace enemies
