#pragma once

#include "prelude.h"

namespace engine {
class Animator;
class AudioSource;
class SkinnedMeshRenderer;
} // namespace engine

namespace ui {

/// A figure that follows a target with its gaze, and now and then pulls a face with a sound.
class SlenderExample final : public Component {
public:
    void Validate() const override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPosed();

    Ref<SkinnedMeshRenderer> body;
    Ref<Transform> target;
    Ref<Transform> head;
    /// Seconds until the gaze has its full weight.
    float blendTime = 0.4f;
    /// Radians per second.
    float towards = 5;
    float weightMul = 1;
    float clampWeight = 0.5f;
    /// Of the body, the head and the eyes.
    Vector3 weight{0.4f, 0.8f, 0.9f};
    /// Otherwise the gaze stays level.
    bool yTargetHeadSynk = false;
    float facepWeight = 100;
    /// The game time of the next grimace.
    float timeFace = 10;
    bool faceCh = true;

    Ref<Animator> _animator;
    Ref<AudioSource> _audioSource;
    Vector3 lookAtPosition{0};
    float lookAtWeight = 0;
    float timeFaceCh = 0;

    ENGINE_COMPONENT(SlenderExample, (Component),
                     (body, target, head, blendTime, towards, weightMul, clampWeight, weight, yTargetHeadSynk,
                      facepWeight, timeFace, faceCh))
};

} // namespace ui
