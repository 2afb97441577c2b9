#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

enum class ELightType { Directional, Point };
ENGINE_ENUM(ELightType, Directional, Point)

/// Lights vertices, without shadows. A draw gets the brightest directional light and the four nearest others.
class Light : public Component {
public:
    ELightType LightType() const { return _type; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    /// Metres at which a point light has faded to nothing.
    float Range() const { return _range; }
    void SetRange(float metres) { _range = metres; }
    LayerMask LitLayers() const { return _litLayers; }
    void SetLitLayers(LayerMask layers) { _litLayers = layers; }

    /// The colour in linear light, times the intensity.
    Vector3 Radiance() const { return Vector3(_color.Linear()) * _intensity; }

private:
    void OnEnable() override;
    void OnDisable() override;

    ELightType _type = ELightType::Point;
    Color _color;
    float _intensity = 1;
    float _range = 10;
    LayerMask _litLayers = LayerMask::Everything();

    ENGINE_COMPONENT(Light, (Component), (_type, _color, _intensity, _range, _litLayers))
};

} // namespace engine
