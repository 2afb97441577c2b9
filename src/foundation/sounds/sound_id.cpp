/*
 * Checks sound names against the library asset itself, so no audio manager is needed.
 */
#include "foundation/sounds/sound_id.h"

#include "engine/audio/sound_library.h"

namespace foundation {

bool SoundId::IsInLibrary(std::string_view group) {
    return Assets::Load<SoundLibrary>("configs/sound_library.json").Find(group) != nullptr;
}

void SoundId::Resolve(std::string_view group) {
    // An empty name or NONE passes without a lookup; any other must be found.
    Require(!NamesSound(group) || IsInLibrary(group),
            fmt::format("there is no sound \"{}\" in configs/sound_library, which art/build sounds --library writes "
                        "from art/sounds/library.py",
                        group));
}

} // namespace foundation
