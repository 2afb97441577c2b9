/*
 * Grows a pool by writing to its material each frame: the size gains the spread rate times the
 * frame time, while that rate itself decays. Once the spread has nearly stopped, and if the pool
 * is set to fade, the fade climbs to 1 and the object is destroyed. The depth effect decays beside
 * this at a rate of its own.
 */
#include "ui/dressing/blood_pool_control.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace ui {

namespace {

/// Lowers a value at a rate, and lets go of its last sliver.
float Decay(float value, float rate) {
    const float lowered = value - rate * Time::Delta();
    // Anything under 0.02 becomes exactly 0, which also keeps a long frame from taking the value
    // negative.
    return lowered < 0.02f ? 0 : lowered;
}

} // namespace

ENGINE_REGISTER(BloodPoolControl)

void BloodPoolControl::Validate() const {
    Require(rend && rend->SharedMaterial(), "the pool needs a renderer with a material");
}

void BloodPoolControl::OnStart() {
    const Material& material = rend->OwnMaterial();
    size = material.GetFloat("_MeshScale");
    depth1 = material.GetFloat("_Depth1");
    depth2 = material.GetFloat("_Depth2");
    fadeAmount = material.GetFloat("_Fade");
}

void BloodPoolControl::OnUpdate() {
    Material& material = rend->OwnMaterial();
    size += spreadRate * Time::Delta();
    material.SetFloat("_MeshScale", size);
    spreadRate = Decay(spreadRate, spreadDecay);

    // A rate of 4 that loses 0.1 per second gets here after about 39 seconds.
    if (fadeAndDestory && spreadRate < 0.1f) {
        material.SetFloat("_Fade", fadeAmount);
        fadeAmount += fadeSpeed * Time::Delta();
        if (fadeAmount >= 1) GetObject().Destroy();
    }

    DepthFXAmount = Decay(DepthFXAmount, DepthFXFadeRate);
    material.SetFloat("_Depth1", DepthFXAmount * depth1);
    material.SetFloat("_Depth2", DepthFXAmount * depth2);
}

} // namespace ui
