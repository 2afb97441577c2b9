/*
 * Takes a drip through its stages by writing to its material. The offset follows a sine until the
 * arc is full; then the blood dries, and once it is dry enough the fade starts as well. When the
 * fade has reached 1, the parent goes, and the drip with it.
 */
#include "ui/dressing/wall_dripper.h"

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace ui {

namespace {

constexpr float FULL_ARC = 90;
constexpr float DRYNESS_BEFORE_FADING = 0.2f;

} // namespace

ENGINE_REGISTER(WallDripper)

void WallDripper::Validate() const { Require(GetComponent<Renderer>(), "the drip needs a renderer beside it"); }

void WallDripper::OnStart() {
    rend = GetComponent<Renderer>();
    // A small difference in speed keeps drips with equal settings from running in step.
    dripSpeed += Random::Range(-0.01f, 0.01f);
}

void WallDripper::OnUpdate() {
    Drip(rend->OwnMaterial());
    if (speedArc < FULL_ARC) return;
    // Drip has just written the offset of the full arc, so from here on the offset can stay as it
    // is.
    makeBloodDry = true;
    DryAndFade(rend->OwnMaterial());
}

void WallDripper::Drip(Material& material) {
    // The arc grows by frames, not seconds: at a speed of 1 it is full after about 90 updates. At
    // 30 degrees the sine is 0.5, which puts the offset halfway.
    if (speedArc < FULL_ARC) speedArc += dripSpeed;
    if (!makeBloodDry)
        material.SetFloat("_YOffset",
                          Math::Lerp(yOffsetStartValue, yOffsetEndValue, std::sin(speedArc * Math::Deg2Rad)));
}

void WallDripper::DryAndFade(Material& material) {
    bloodDryAmount = Math::Clamp01(bloodDryAmount + autoDrySpeed * Time::Delta());
    material.SetFloat("_BloodDrying", bloodDryAmount);
    // From 0 at 0.1 per second, drying alone lasts about 2 seconds before the fade joins in.
    if (bloodDryAmount <= DRYNESS_BEFORE_FADING) return;

    material.SetFloat("_Fade", fadeAmount);
    if (fadeAmount < 1) {
        fadeAmount += fadeSpeed * Time::Delta();
    } else {
        // A drip placed at the top of a scene has no parent to take with it, and goes alone.
        const Transform* parent = GetTransform().Parent();
        (parent ? parent->GetObject() : GetObject()).Destroy();
    }
}

} // namespace ui
