#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// How strong each full-screen effect is.
struct PostEffects {
    /// The enabled volumes together, less the effects whose pass is switched off.
    static PostEffects Blended();

    /// The alpha is the strength.
    Color vignette = Color::Clear;
    float glitch = 0;
    float grayscale = 0;
    Vector3 grayscaleWeights{0.3f, 0.59f, 0.11f};

    /// Whether the finished picture has to be read back in.
    bool NeedsCopy() const { return glitch > 0 || grayscale > 0; }
};

/// Moves the full-screen effects towards its own strengths by its weight. Those that it leaves at 0 are not touched.
class Volume : public Component {
public:
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }

    void BlendInto(PostEffects& effects) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _weight = 1;
    float _vignette = 0;
    Color _vignetteColor = Color::Black;
    float _glitch = 0;
    float _grayscale = 0;
    /// How much each channel counts towards the gray; zero leaves them as the volumes below set them.
    Vector3 _grayscaleWeights{0};

    ENGINE_COMPONENT(Volume, (Component), (_weight, _vignette, _vignetteColor, _glitch, _grayscale, _grayscaleWeights))
};

} // namespace engine
