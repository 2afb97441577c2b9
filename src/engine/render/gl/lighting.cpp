/*
 * Gathers a frame's lights into one sun and a list of lamps, then picks from them for each draw.
 * Gather must run before Select, which relies on the lamps being sorted by distance from the eye.
 * The brightest directional light becomes the sun, and the rest of the directional lights are
 * dropped.
 */
#include "engine/render/gl/lighting.h"

#include "engine/render/light.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace engine {

void Lighting::Gather(std::span<Light* const> lights, Vector3 eye) {
    // Without a directional light this direction stands, with a black sun.
    _toSun = Math::Normalized(Vector3{0.3f, 0.8f, -0.5f});
    _sunColor = Math::Zero;
    _lamps.clear();
    for (const Light* light : lights) {
        if (light->Intensity() <= 0) continue;
        if (light->LightType() != ELightType::Directional) {
            AddLamp(*light);
        } else if (Math::SqrLength(light->Radiance()) > Math::SqrLength(_sunColor)) {
            _toSun = -light->GetTransform().Forward();
            _sunColor = light->Radiance();
            _sunLayers = light->LitLayers().bits;
        }
    }
    std::ranges::sort(_lamps, {}, [eye](const Lamp& lamp) { return Math::SqrLength(lamp.position - eye); });
}

void Lighting::AddLamp(const Light& light) {
    if (light.Range() <= 0) return;
    _lamps.push_back({light.GetTransform().Position(), light.Range(), light.Radiance(), light.LitLayers().bits});
}

Lighting::Selection Lighting::Select(const Bounds& bounds, int layer) const {
    const std::uint32_t layerBit = 1u << layer;
    Selection selection;
    if (_sunLayers & layerBit) selection.sunColor = _sunColor;
    // The lamps come nearest to the eye first, so when more than four reach the bounds the
    // farthest are left out.
    for (const Lamp& lamp : _lamps) {
        if (!(lamp.layers & layerBit)) continue;
        if (Math::Distance(bounds.ClosestPoint(lamp.position), lamp.position) >= lamp.range) continue;
        Vector4* packed = &selection.lamps[selection.lampCount * 2];
        // Lamp 1 fills vectors 2 and 3. A range of 4 is stored as 1/16, and AddLamp has kept out
        // ranges that would divide by zero.
        packed[0] = {lamp.position, 1 / (lamp.range * lamp.range)};
        packed[1] = {lamp.color, 0};
        if (++selection.lampCount == MAX_LAMPS_PER_DRAW) break;
    }
    return selection;
}

} // namespace engine
