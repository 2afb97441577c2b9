#pragma once

#include "prelude.h"

namespace foundation::QuaternionExtensions {

/// The rotation that turns `from` into `to`.
inline Quaternion Diff(Quaternion to, Quaternion from) { return to * Math::Inverse(from); }
inline Quaternion Add(Quaternion start, Quaternion diff) { return diff * start; }

} // namespace foundation::QuaternionExtensions
