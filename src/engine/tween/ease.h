#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

// clang-format off
/// The standard easing curves. `Unset` is the default one, OutQuad.
BOOST_DEFINE_ENUM_CLASS(Ease, Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce)
// clang-format on

/// Exactly 0 at t <= 0 and 1 at t >= 1; the elastic and back curves leave that range in between.
float Evaluate(Ease ease, float t);

} // namespace engine
