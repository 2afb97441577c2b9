#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, with padding.

namespace foundation::Base64 {

std::string Encode(std::string_view bytes);
/// Skips white space; empty for anything else that is not Base64.
std::optional<std::string> Decode(std::string_view text);

} // namespace foundation::Base64
