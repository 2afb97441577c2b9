#pragma once

#include <functional>

#include "enemies/looks/renderer_list.h"
#include "engine/core/name_hash.h"

namespace enemies {

/// Writes one shader property on every material of some renderers, at once or over `duration` seconds. Each change
/// first cancels all tweens and delayed calls of its `target`.
namespace ZombieRendererMaterialsController {

using Renderers = std::span<const Ref<Renderer>>;
using Action = std::function<void()>;

namespace ShadersKeys {

inline constexpr NameHash Opacity = "_Opacity";
inline constexpr NameHash Color = "_BaseColor";
inline constexpr NameHash Grayscale = "_Grayscale";

} // namespace ShadersKeys

void SetFloatValue(Renderers renderers, NameHash property, float value, Object& target, float duration = 0,
                   Action callback = {});
void SetColorValue(Renderers renderers, NameHash property, Color value, Object& target, float duration = 0,
                   Action callback = {});
void SetOpacity(Renderers renderers, float value, Object& target, float duration = 0, Action callback = {});
void SetGray(Renderers renderers, bool isGray, Object& target, float duration = 0, Action callback = {});

/// Opaque and in its own colours, at once.
void Restore(Renderers renderers, Object& target);
/// Fades out, then switches the target's object off.
void Disappear(Renderers renderers, Component& target, float duration);

} // namespace ZombieRendererMaterialsController

} // namespace enemies
