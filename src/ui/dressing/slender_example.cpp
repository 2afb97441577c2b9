/*
 * Runs a face and a gaze side by side. OnUpdate swells and relaxes one blend shape, with the
 * volume of the sound following it, and then waits for a random while. OnPosed, called through the
 * animator's event, turns the look point towards the target and hands it to the animator. OnStart
 * has to come first, as it fetches the animator and subscribes.
 */
#include "ui/dressing/slender_example.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace ui {

namespace {

constexpr float FACE_WEIGHT_PER_SECOND = 80;

} // namespace

ENGINE_REGISTER(SlenderExample)

void SlenderExample::Validate() const {
    Require(body && target && head, "body, target or head is missing");
    Require(GetComponent<Animator>() && GetComponent<AudioSource>(),
            "the figure needs an animator and an audio source");
}

void SlenderExample::OnStart() {
    _animator = GetComponent<Animator>();
    _audioSource = GetComponent<AudioSource>();
    // A point ahead of the head gives the first turn a direction to start from.
    lookAtPosition = head->Position() + GetTransform().Forward();
    _animator->Posed.Add(this, &SlenderExample::OnPosed);
}

void SlenderExample::OnUpdate() {
    if (!faceCh || Time::Now() <= timeFace) return;
    timeFaceCh += Time::Delta() * FACE_WEIGHT_PER_SECOND;
    // One grimace climbs to facepWeight and back: with 100 at 80 per second that is 200 / 80 = 2.5
    // seconds. Going back to 0 leaves the face and the volume at rest until timeFace.
    if (timeFaceCh >= 2 * facepWeight) {
        timeFaceCh = 0;
        timeFace = Time::Now() + Random::Range(3.0f, 6.0f);
        _audioSource->SetPitch(Random::Range(0.8f, 1.0f));
    }
    const float faceWeight = Math::PingPong(timeFaceCh, facepWeight);
    body->SetBlendShapeWeight(0, faceWeight);
    _audioSource->SetVolume(faceWeight * 0.1f);
}

void SlenderExample::OnPosed() {
    const Vector3 eyes = head->Position();
    Vector3 toTarget = target->Position() + GetTransform().Forward() - eyes;
    if (!yTargetHeadSynk) toTarget.y = 0;
    const Vector3 turned =
        Math::RotateTowards(lookAtPosition - eyes, toTarget, towards * Time::Delta() * Math::Rad2Deg);
    // The turned direction is stretched to the target's distance, so the point lags in angle but
    // not in depth.
    lookAtPosition = eyes + Math::Normalized(turned) * Math::Length(toTarget);
    lookAtWeight = Math::MoveTowards(lookAtWeight, 1, Time::Delta() / blendTime);

    LookAt& gaze = _animator->Gaze();
    gaze.position = lookAtPosition;
    gaze.weight = lookAtWeight * weightMul;
    gaze.bodyWeight = weight.x;
    gaze.headWeight = weight.y;
    gaze.eyesWeight = weight.z;
    gaze.clampWeight = clampWeight;
}

} // namespace ui
