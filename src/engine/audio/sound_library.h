#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace engine {

/// A named sound. Each play picks one of its takes, and a pitch within its range.
struct Sound {
    std::string name;
    std::vector<Ref<AudioClip>> takes;
    float volume = 1;
    Vector2 pitch{1, 1};
    /// Full volume within this many metres.
    float minDistance = 5;
    /// One play more than this replaces the oldest.
    int maxPlays = 6;
    bool loops = false;

    void Validate() const;

    ENGINE_RECORD(Sound, (name, takes, volume, pitch, minDistance, maxPlays, loops))
};

/// The sounds that can be played by name.
class SoundLibrary : public Asset {
public:
    const std::vector<Sound>& Sounds() const { return _sounds; }
    /// The first with that name in any letter case, or null.
    const Sound* Find(std::string_view name) const;

private:
    std::vector<Sound> _sounds;

    ENGINE_ASSET(SoundLibrary, (Asset), (_sounds))
};

} // namespace engine
