/*
 * Checks a sound's settings and finds sounds by a scan in stored order, so of two names that
 * differ only in case the later one is never returned.
 */
#include "engine/audio/sound_library.h"

#include "engine/assets/register.h"
#include "engine/core/format.h"

namespace engine {

ENGINE_REGISTER(SoundLibrary)

void Sound::Validate() const {
    Require(!takes.empty(), "a sound needs a take");
    Require(pitch.x > 0 && pitch.y > 0 && minDistance > 0 && maxPlays > 0,
            "pitch, minDistance and maxPlays must be above zero");
}

const Sound* SoundLibrary::Find(std::string_view name) const {
    for (const Sound& sound : _sounds)
        if (EqualsIgnoreCase(sound.name, name)) return &sound;
    return nullptr;
}

} // namespace engine
