/*
 * Maps the easing functions onto the engine's tween curves and advances an Easer's clock along
 * them.
 */
#include "framework/camera/easer.h"

#include "engine/tween/ease.h"

namespace framework {

float Easings::Interpolate(float progress, Function function) {
    // Both enumerations list each family as in, out, in-out.
    using enum Ease;
    constexpr Ease FAMILIES[] = {InQuad, InCubic, InQuart,   InQuint, InSine,
                                 InCirc, InExpo,  InElastic, InBack,  InBounce};
    if (function == Function::Linear) return progress;
    const int index = static_cast<int>(function) - 1;
    // FAMILIES must keep the family order of Function. CubicEaseOut is 5, so index is 4: 4 / 3
    // picks InCubic, and 4 % 3 = 1 steps on to its out form.
    return Evaluate(static_cast<Ease>(static_cast<int>(FAMILIES[index / 3]) + index % 3), progress);
}

float Easer::Update(float deltaTime) {
    // The test also keeps a zero duration from being divided by.
    m_Time = m_Duration > 0 ? Math::Clamp01(m_Time + deltaTime / m_Duration) : 1;
    return m_InterpolatedValue = Easings::Interpolate(m_Time, m_Function);
}

} // namespace framework
