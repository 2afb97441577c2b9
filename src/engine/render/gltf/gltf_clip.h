#pragma once

#include "engine/animation/animation_clip.h"

namespace tinygltf {
class Model;
struct Animation;
} // namespace tinygltf

namespace engine::gltf {

/// The animation's node tracks, with the loop flag and the events of its extras. Throws when they are damaged.
AnimationClip ReadClip(const tinygltf::Model& file, const tinygltf::Animation& animation);

} // namespace engine::gltf
