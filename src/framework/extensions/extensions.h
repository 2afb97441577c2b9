#pragma once

#include "prelude.h"

namespace framework::Extensions {

/// Puts the transform at its parent's origin, unturned and unscaled.
void ResetLocal(Transform& transform, bool clearParent);

} // namespace framework::Extensions
