#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A text's characters with its colour tags taken out.
struct RichText {
    std::u32string characters;
    /// One entry per character; empty outside every tag.
    std::vector<std::optional<Color>> colors;
};

/// Each ill-formed sequence becomes one replacement mark.
std::u32string DecodeUtf8(std::string_view text);

/// Understands <color=#RGB>, <color=#RRGGBB[AA]>, <color=name> and </color> in either case. All else is text.
RichText ParseRichText(std::string_view text);

} // namespace engine
