#pragma once

#include <string>
#include <string_view>

namespace services::UnicodeToKruti {

/// Rewrites Devanagari for a legacy font, which draws its letters in place of Latin ones and in visual order.
std::string Convert(std::string_view text);

} // namespace services::UnicodeToKruti
