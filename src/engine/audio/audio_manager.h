#pragma once

#include "engine/audio/sound_channel.h"
#include "engine/audio/sound_library.h"
#include "engine/scene/component.h"

namespace engine {

struct Playback;

/// Plays the sounds of a library. They end with it, and are heard from the main camera.
class AudioManager : public Component {
public:
    const SoundLibrary* Library() const { return _library; }

    // Each gives an empty channel when none is free, or when a single play of the sound has
    // already started on this frame.
    SoundChannel Play(const Sound& sound);
    SoundChannel Play(const Sound& sound, Vector3 position);
    SoundChannel Play(const Sound& sound, Ref<Transform> follows);

    void Stop(const Sound& sound);
    void Stop(const Sound& sound, const Transform* follows);

    /// Silences every sound of the application without stopping any.
    void SetMuted(bool isMuted);
    bool IsMuted() const;

private:
    void OnStart() override;

    Routine PrepareRoutine();
    SoundChannel Launch(const Sound& sound, Playback playback);

    Ref<SoundLibrary> _library;

    ENGINE_COMPONENT(AudioManager, (Component), (_library))
};

} // namespace engine
