#pragma once

#include "prelude.h"

namespace foundation {

/// A text field that names a sound group.
struct SoundIdAttribute {
    /// What such a field may hold, instead of nothing, when it names no sound.
    static constexpr std::string_view NONE = "[None]";

    static bool NamesSound(std::string_view group) { return !group.empty() && group != NONE; }
    /// Whether the game's library, `configs/sound_library`, has that sound in any letter case. For content rules.
    static bool IsInLibrary(std::string_view group);
};

} // namespace foundation
