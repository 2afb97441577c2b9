#pragma once

#include <map>

#include "framework/scenes/singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace framework {

/// Makes sound sources, plays flat sounds and fades volumes.
class AudioUtils final : public Singleton<AudioUtils> {
public:
    static AudioSource& CreateAudioSource(std::string name, Transform* parent, Vector3 localPosition, bool is2D,
                                          float startVolume, float minDistance);

    void Play2D(const AudioClip& clip, float volume);
    /// Replaces a fade that is under way on that source. The speed is volume a second.
    void LerpVolumeOverTime(AudioSource& source, float targetVolume, float speed);

private:
    Routine FadeRoutine(Ref<AudioSource> source, float targetVolume, float speed);

    Ref<AudioSource> m_2DAudioSource;

    std::map<const AudioSource*, RoutineHandle> m_LevelSetters;

    ENGINE_COMPONENT(AudioUtils, (Singleton<AudioUtils>), (m_2DAudioSource))
};

} // namespace framework
