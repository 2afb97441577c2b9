#pragma once

#include <vector>

#include "prelude.h"

namespace engine {
class Light;
}

namespace framework {

/// Fades, pulses and flickers all the lights on and below its object.
class LightEffect final : public Component {
public:
    enum class PlayMode { Once, Loop };
    ENGINE_NESTED_ENUM(PlayMode, Once, Loop)

    /// One swell from the base values and back.
    struct PulseSettings {
        bool Enabled = false;
        PlayMode Mode = PlayMode::Once;
        float Duration = 0;
        engine::Color Color = engine::Color::Clear;
        float IntensityAmplitude = 0;
        float RangeAmplitude = 0;
        float ColorWeight = 0;

        ENGINE_RECORD(PulseSettings, (Enabled, Mode, Duration, Color, IntensityAmplitude, RangeAmplitude, ColorWeight))
    };

    struct NoiseSettings {
        bool Enabled = false;
        float Intensity = 0.05f;
        float Speed = 1;

        ENGINE_RECORD(NoiseSettings, (Enabled, Intensity, Speed))
    };

    bool IsPlaying() const { return m_IsPlaying; }
    /// Without a pulse that plays once, the lights stay on until Stop.
    bool EndsByItself() const { return m_Pulse.Enabled && m_Pulse.Mode == PlayMode::Once && m_Pulse.Duration > 0; }
    /// Ignored while it plays.
    void Play(bool fadeIn);
    void Stop(bool fadeOut);

    float IntensityMultiplier = 1;

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// Gives the height of the pulse, from 0 to 1.
    float AdvancePulse();
    void AdvanceFade();
    void EnableLights(bool areEnabled);

    bool m_PlayOnAwake = false;
    float m_Intensity = 1;
    float m_Range = 1;
    Color m_Color{1, 0.92156863f, 0.015686275f, 1};
    float m_FadeInTime = 0.5f;
    float m_FadeOutTime = 0.5f;
    PulseSettings m_Pulse;
    NoiseSettings m_Noise;

    std::vector<Ref<Light>> m_Lights;
    bool m_IsPlaying = false;
    bool m_LightsEnabled = false;
    bool m_FadingIn = false;
    bool m_FadingOut = false;
    float m_Weight = 0;
    float m_PulseTimer = 0;

    ENGINE_COMPONENT(LightEffect, (Component),
                     (m_PlayOnAwake, m_Intensity, m_Range, m_Color, m_FadeInTime, m_FadeOutTime, m_Pulse, m_Noise))
};

} // namespace framework
