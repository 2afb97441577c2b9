/*
 * Creates audio sources, plays one-shots on a shared 2D source and fades volumes over several
 * frames. Running fades are kept in m_LevelSetters by source, so that a new fade finds and
 * replaces the one before it.
 */
#include "framework/effects/audio_utils.h"

#include "engine/audio/audio_source.h"

namespace framework {

ENGINE_REGISTER(AudioUtils)

AudioSource& AudioUtils::CreateAudioSource(std::string name, Transform* parent, Vector3 localPosition, bool is2D,
                                           float startVolume, float minDistance) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.GetTransform().SetLocalPosition(localPosition);
    auto& source = object.AddComponent<AudioSource>();
    source.SetVolume(startVolume);
    source.SetSpatialBlend(is2D ? 0 : 1);
    source.SetMinDistance(minDistance);
    return source;
}

void AudioUtils::Play2D(const AudioClip& clip, float volume) {
    if (m_2DAudioSource) m_2DAudioSource->PlayOneShot(clip, volume);
}

void AudioUtils::LerpVolumeOverTime(AudioSource& source, float targetVolume, float speed) {
    // Entries whose handle tests false are dropped here on each call, or the map would keep one
    // for each source ever faded.
    std::erase_if(m_LevelSetters, [](const auto& entry) { return !entry.second; });
    RoutineHandle& fade = m_LevelSetters[&source];
    // Two fades on one source would pull its volume toward different targets in the same frame.
    fade.Stop();
    fade = StartRoutine(FadeRoutine(source, targetVolume, speed));
}

Routine AudioUtils::FadeRoutine(Ref<AudioSource> source, float targetVolume, float speed) {
    // The source is tested again after each wait, since it may be gone by the next frame.
    while (source && std::abs(source->Volume() - targetVolume) > 0.01f) {
        // Speed is volume per second: at 2, a frame of 0.02 s moves it by at most 0.04, and never
        // past the target.
        source->SetVolume(Math::MoveTowards(source->Volume(), targetVolume, Time::Delta() * speed));
        co_await NextFrame();
    }
    if (source && source->Volume() == 0) source->Stop();
}

} // namespace framework
