#include "engine/render/gl/lighting.h"

#include "engine/render/light.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace engine {

void Lighting::Gather(std::span<Light* const> lights, Vector3 eye) {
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
    Lamp lamp{
        light.GetTransform().Position(), light.Range(), {light.Radiance(), 1}, Math::Zero, light.LitLayers().bits};
    if (light.LightType() == ELightType::Spot) {
        // The light fades from full at six tenths of the cone's angle to nothing at its edge.
        const float halfAngle = light.SpotAngle() * 0.5f * Math::Deg2Rad;
        const float steepness = 1 / Math::Max(std::cos(halfAngle * 0.6f) - std::cos(halfAngle), 1e-4f);
        lamp.coneAxis = -light.GetTransform().Forward() * steepness;
        lamp.colorAndConeOffset.w = -std::cos(halfAngle) * steepness;
    }
    _lamps.push_back(lamp);
}

Lighting::Selection Lighting::Select(const Bounds& bounds, int layer) const {
    const std::uint32_t layerBit = 1u << layer;
    Selection selection;
    if (_sunLayers & layerBit) selection.sunColor = _sunColor;
    for (const Lamp& lamp : _lamps) {
        if (!(lamp.layers & layerBit)) continue;
        if (Math::Distance(bounds.ClosestPoint(lamp.position), lamp.position) >= lamp.range) continue;
        Vector4* packed = &selection.lamps[selection.lampCount * 3];
        packed[0] = {lamp.position, 1 / (lamp.range * lamp.range)};
        packed[1] = lamp.colorAndConeOffset;
        packed[2] = {lamp.coneAxis, 0};
        if (++selection.lampCount == MAX_LAMPS_PER_DRAW) break;
    }
    return selection;
}

} // namespace engine
