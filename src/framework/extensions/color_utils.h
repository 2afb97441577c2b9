#pragma once

#include <string>

#include "prelude.h"

namespace framework::ColorUtils {

/// "#RRGGBB".
std::string ColorToHex(Color color);
/// Reads "RRGGBB", without the "#".
Color HexToColor(std::string_view hex);

} // namespace framework::ColorUtils
