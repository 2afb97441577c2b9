#include "framework/effects/light_effect.h"

#include "engine/render/light.h"

namespace framework {

ENGINE_REGISTER(LightEffect)

void LightEffect::Play(bool fadeIn) {
    if (std::exchange(m_IsPlaying, true)) return;
    m_FadingIn = fadeIn;
    // A new play ends the last one's fade-out. Left to run, it would dim this play from its first frame: an automatic
    // gun fires while its last muzzle flash still fades, and each flash after the first would show a fraction of it.
    m_FadingOut = false;
    m_Weight = fadeIn ? 0 : 1;
    m_PulseTimer = 0;
}

// A fade-in under way runs to its end before the fade-out. Without a fade-out the lights stay on, dark, so that a
// fade-in cannot light them again.
void LightEffect::Stop(bool fadeOut) {
    m_IsPlaying = false;
    m_FadingOut = fadeOut;
    if (fadeOut) return;
    m_Weight = 0;
    m_FadingIn = false;
}

void LightEffect::OnCreate() {
    m_Lights = GetComponentsInChildren<Light>(EInactive::Include);
    EnableLights(false);
    if (m_PlayOnAwake) Play(true);
}

void LightEffect::OnUpdate() {
    if (!m_IsPlaying && !m_LightsEnabled) return;
    const float pulse = m_IsPlaying && m_Pulse.Enabled ? AdvancePulse() : 0;
    const float noise =
        m_LightsEnabled && m_Noise.Enabled ? Math::Perlin(Time::Now() * m_Noise.Speed, 0) * m_Noise.Intensity : 0;
    AdvanceFade();
    if (!m_LightsEnabled && !m_IsPlaying) return;
    if (!m_LightsEnabled) EnableLights(true);
    for (Light* light : m_Lights) {
        light->SetIntensity(IntensityMultiplier * m_Weight * m_Intensity *
                            (1 + pulse * m_Pulse.IntensityAmplitude + noise));
        light->SetRange(m_Range * (1 + pulse * m_Pulse.RangeAmplitude + noise));
        light->SetColor(Math::Lerp(m_Color, m_Pulse.Color, pulse * m_Pulse.ColorWeight));
    }
}

float LightEffect::AdvancePulse() {
    const float phase = m_PulseTimer / Math::Max(m_Pulse.Duration, 0.001f);
    m_PulseTimer += Time::Delta();
    if (m_PulseTimer > m_Pulse.Duration) {
        m_PulseTimer = 0;
        if (m_Pulse.Mode == PlayMode::Once) Stop(true);
    }
    return (1 - std::cos(2 * Math::Pi * phase)) / 2;
}

void LightEffect::AdvanceFade() {
    const auto fade = [this](float target, float seconds) {
        m_Weight = seconds > 0 ? Math::MoveTowards(m_Weight, target, Time::Delta() / seconds) : target;
        return m_Weight != target;
    };
    if (m_FadingIn) {
        m_FadingIn = fade(1, m_FadeInTime);
    } else if (m_FadingOut) {
        m_FadingOut = fade(0, m_FadeOutTime);
        if (!m_FadingOut) {
            EnableLights(false);
            for (Light* light : m_Lights) light->SetIntensity(0);
        }
    }
}

void LightEffect::EnableLights(bool areEnabled) {
    m_LightsEnabled = areEnabled;
    for (Light* light : m_Lights) light->SetEnabled(areEnabled);
}

} // namespace framework
