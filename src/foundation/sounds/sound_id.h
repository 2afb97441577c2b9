#pragma once

#include "engine/assets/content_name.h"
#include "prelude.h"

namespace foundation {

/// Names a sound group of the game's library, `configs/sound_library`, in any letter case.
class SoundId : public ContentName<SoundId> {
public:
    /// What such a field may hold, instead of nothing, when it names no sound.
    static constexpr std::string_view NONE = "[None]";

    using ContentName::ContentName;

    bool NamesSound() const { return NamesSound(Name()); }

    static bool NamesSound(std::string_view group) { return !group.empty() && group != NONE; }
    /// Whether the library has that sound in any letter case. For content rules.
    static bool IsInLibrary(std::string_view group);
    static void Resolve(std::string_view group);
};

} // namespace foundation
