/*
 * Turns layer numbers into masks and tests masks for them.
 */
#pragma once

#include "prelude.h"

/// Layers are taken modulo 32.

namespace foundation::LayerMaskExtensions {

constexpr LayerMask LayerToLayerMask(int layer) { return LayerMask::OfLayer(layer & (Layers::COUNT - 1)); }
// Adding a layer that the mask already holds leaves the mask unchanged.
constexpr bool IsOverlapLayer(LayerMask mask, int layer) { return (mask | LayerToLayerMask(layer)) == mask; }

} // namespace foundation::LayerMaskExtensions
