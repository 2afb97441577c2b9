#pragma once

#include "engine/core/describe.h"

namespace engine {

// clang-format off
/// Escape is also a phone's back key.
BOOST_DEFINE_ENUM_CLASS(EKeyCode,
    None, Escape, Space, Return, Tab, Backspace, LeftShift, LeftControl, LeftAlt,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z)
// clang-format on

} // namespace engine
