/*
 * Keeps the render scene's list of lights in step with which lights are enabled.
 */
#include "engine/render/light.h"

#include "engine/assets/register.h"
#include "engine/render/render_scene.h"

namespace engine {

ENGINE_REGISTER(Light)

void Light::OnEnable() { Global<RenderScene>().lights.Add(this); }
void Light::OnDisable() { Global<RenderScene>().lights.Remove(this); }

} // namespace engine
