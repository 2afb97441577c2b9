/*
 * Plays one short clip through the mixer and checks it in two ways: by the loudness of samples
 * pulled from a loopback device, and by whether the handle from Play still tests true. Begin has
 * to run before a test uses _manager, _clip or _sound, because it opens the output and fills all
 * three. With a loopback output, sound moves on as the tests render samples, so each Listen uses
 * up a tenth of a second. With no device, the tests run frames instead and look at handles.
 */
#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr const char* CLIP = "sounds/props/explosion_1.ogg";

class AudioTest : public EngineTest {
protected:
    // Tests change the fields of _sound after this call and before Play. The maxPlays of 3 set
    // here is the count that the test of the oldest play relies on.
    void Begin(EAudioOutput output) {
        Global<AudioMixer>().Open(output);
        _manager = GameObject::Create("Audio").AddComponent<AudioManager>();
        _clip = Assets::Load<AudioClip>(CLIP);
        _sound = {.takes = {_clip}, .minDistance = 2, .maxPlays = 3};
    }

    /// The left and right loudness of the next tenth of a second.
    static Vector2 Listen() {
        // The factor 2 is for the two interleaved channels: even indexes are left and odd ones
        // right, which is what index % 2 sorts below.
        std::vector<float> samples(AudioDevice::LOOPBACK_RATE / 10 * 2);
        Global<AudioMixer>().Device()->Render(samples);
        Vector2 energy{0};
        for (size_t index = 0; index < samples.size(); ++index) energy[index % 2] += samples[index] * samples[index];
        // The sums are not divided by the number of samples, so results compare only between
        // stretches of equal length. Here that length is fixed at a tenth of a second.
        return {std::sqrt(energy.x), std::sqrt(energy.y)};
    }

    Vector2 HearAt(Vector3 position) {
        const SoundChannel channel = _manager->Play(_sound, position);
        const Vector2 loudness = Listen();
        // Stopping leaves a short fade in the output. The extra Listen renders it away, so that it
        // can't leak into the next measurement.
        channel.Stop();
        Listen();
        return loudness;
    }

    Ref<AudioManager> _manager;
    Ref<AudioClip> _clip;
    Sound _sound;
};

TEST_F(AudioTest, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    Begin(EAudioOutput::Loopback);
    const Vector2 right = HearAt({2, 0, 0});
    EXPECT_GT(right.y, right.x * 2);
    // Loudness is expected to fall as minDistance over distance: 2 / 8 gives a quarter of what was
    // heard at 2. The tolerance is 8% of that quarter.
    EXPECT_NEAR(HearAt({8, 0, 0}).y, right.y / 4, right.y / 50);

    // Turned 90 degrees about Y, the camera looks along +X and has +Z on its left, so a sound at z
    // = 2 must be louder in the left channel.
    Spawn(R"({"position": [50, 0, 0], "rotation": [0, 90, 0], "Camera": {"_isMain": true}})");
    RunFrames();
    const Vector2 left = HearAt({50, 0, 2});
    EXPECT_GT(left.x, left.y * 2);
}

TEST_F(AudioTest, MutingKeepsPlaysRunning) {
    Begin(EAudioOutput::Loopback);
    _manager->SetMuted(true);
    const SoundChannel channel = _manager->Play(_sound);
    EXPECT_LT(Listen().x, 1e-4);
    EXPECT_TRUE(channel);
    _manager->SetMuted(false);
    // Play isn't called again, so what is heard here can only come from the play that was started
    // while muted.
    EXPECT_GT(Listen().x, 0.1);
}

TEST_F(AudioTest, NothingIsHeardWhileTheGameIsInTheBackground) {
    Begin(EAudioOutput::Loopback);
    // Looping keeps the play from running out during the pause, which would make the silence prove
    // nothing.
    _sound.loops = true;
    _manager->Play(_sound);
    application->SetPaused(true);
    // The first tenth after pausing may still hold the sound dying away, so it is thrown away and
    // the next one is measured.
    Listen();
    EXPECT_LT(Listen().x, 1e-4);
    application->SetPaused(false);
    EXPECT_GT(Listen().x, 0.1);
}

TEST_F(AudioTest, APlayEndsOnTimeWithoutADeviceAndWhileTimeStands) {
    Begin(EAudioOutput::None);
    Time::SetScale(0);
    _sound.pitch = {2, 2};
    const SoundChannel channel = _manager->Play(_sound);
    // At double pitch the clip lasts half its length. A clip of 2 s would end at 1 s and be
    // checked at 0.95 s and 1.05 s, although game time stands still.
    RunSeconds(_clip->Length() / 2 - 0.05f);
    EXPECT_TRUE(channel);
    RunSeconds(0.1f);
    EXPECT_FALSE(channel);
}

TEST_F(AudioTest, TheOldestPlayMakesRoomAndItsHandleGoesStale) {
    Begin(EAudioOutput::None);
    // One play more than there are voices means that at least one voice has to be used twice.
    std::vector<SoundChannel> channels(AudioMixer::VOICE_COUNT + 1);
    for (SoundChannel& channel : channels) {
        channel = _manager->Play(_sound);
        RunFrames();
    }
    // The first play made room long ago. Stopping through its old handle must not end a newer
    // play, so the count below stays at maxPlays.
    channels.front().Stop();
    EXPECT_TRUE(channels.back());
    EXPECT_EQ(std::ranges::count_if(channels, &SoundChannel::IsPlaying), 3);
}

TEST_F(AudioTest, ASoundStartsOnceAFrameHoweverOftenItIsPlayed) {
    Begin(EAudioOutput::Loopback);
    const Vector2 once = HearAt(Math::Zero);
    // HearAt has played and stopped the sound in this same frame, yet this Play must succeed. The
    // next one is refused while this one runs, and the loudness below stays that of a single play.
    EXPECT_TRUE(_manager->Play(_sound));
    EXPECT_FALSE(_manager->Play(_sound, Vector3{1, 0, 0}));
    EXPECT_NEAR(Listen().x, once.x, once.x / 50);
    RunFrames();
    EXPECT_TRUE(_manager->Play(_sound));
}

TEST_F(AudioTest, AStoppedSoundFadesOutRatherThanBreakingOff) {
    Begin(EAudioOutput::Loopback);
    _sound.loops = true;
    const SoundChannel channel = _manager->Play(_sound);
    std::vector<float> before(AudioDevice::LOOPBACK_RATE / 5 * 2), after(AudioDevice::LOOPBACK_RATE / 20 * 2);
    Global<AudioMixer>().Device()->Render(before);
    channel.Stop();
    // Indexes 0 and 2 are the left samples of the first two frames after the stop, and -2 and -4
    // those of the last two before it. Adding two makes the check less dependent on one sample
    // lying near zero.
    Global<AudioMixer>().Device()->Render(after);
    // A click is a step from the last sample before the stop to silence.
    EXPECT_GT(std::abs(after[0]) + std::abs(after[2]),
              0.3f * (std::abs(before.end()[-2]) + std::abs(before.end()[-4])));
    EXPECT_LT(std::abs(after.end()[-2]), 1e-4f);
    RunSeconds(0.1f);
    EXPECT_LT(Listen().x, 1e-4);
}

TEST_F(AudioTest, LoopsEndByTransformOrWithIt) {
    Begin(EAudioOutput::None);
    _sound.loops = true;
    GameObject &first = GameObject::Create("First"), &second = GameObject::Create("Second");
    const SoundChannel onFirst = _manager->Play(_sound, first.GetTransform());
    const SoundChannel onSecond = _manager->Play(_sound, second.GetTransform());
    // These three loops start in one frame, and the last two must both still run later, so the
    // limit of one start a frame must not drop them.
    const SoundChannel flat = _manager->Play(_sound);
    _manager->Stop(_sound, &first.GetTransform());
    // Twice the clip's length shows that the remaining plays really loop.
    RunSeconds(_clip->Length() * 2);
    EXPECT_TRUE(!onFirst && onSecond);
    second.Destroy();
    RunFrames(2);
    EXPECT_TRUE(!onSecond && flat);
}

TEST_F(AudioTest, ASourcePlaysOnlyWhileEnabled) {
    GameObject& object = Spawn(fmt::format(R"({{"AudioSource": {{"_clip": "{}", "_playOnEnable": true}}}})", CLIP));
    Ref<AudioSource> source = object.GetComponent<AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    object.SetActive(false);
    // Play on a source whose object is inactive must do nothing, rather than start a sound or wait
    // for the object to return.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ADamagedFileIsAnErrorThatNamesIt) {
    const std::string bytes = Content::Read(CLIP);
    // 20 bytes is shorter than the 27-byte header of an Ogg page, and 500 gets past it before the
    // data breaks off.
    for (const size_t length : {size_t{0}, size_t{20}, size_t{500}}) {
        Content::Define("sounds/cut.ogg", bytes.substr(0, length));
        EXPECT_THAT([] { Assets::Load<AudioClip>("sounds/cut.ogg"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("sounds/cut.ogg")));
    }
}

TEST_F(AudioTest, TheGamesLibraryLoadsAndDecodes) {
    Begin(EAudioOutput::Loopback);
    const auto manager =
        Spawn(R"({"AudioManager": {"_library": "configs/sound_library"}})").GetComponent<AudioManager>();
    RunSeconds(5);
    const Sound* shot = manager->Library()->Find("Shot_Pistol");
    ASSERT_TRUE(shot);
    manager->Play(*shot);
    EXPECT_GT(Listen().x, 0.1);
}

TEST_F(AudioTest, AHeadshotStaysUnderFullScale) {
    Begin(EAudioOutput::Loopback);
    const auto manager =
        Spawn(R"({"AudioManager": {"_library": "configs/sound_library"}})").GetComponent<AudioManager>();
    RunSeconds(5);
    float peak = 0;
    for (int shot = 0; shot < 6; ++shot) {
        for (const char* name : {"shot_smg", "impact_headshot", "part_separate", "casing"})
            manager->Play(*manager->Library()->Find(name));
        std::vector<float> samples(AudioDevice::LOOPBACK_RATE / 4 * 2);
        Global<AudioMixer>().Device()->Render(samples);
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        // A new frame lets the same four sounds start again in the next round, on top of what
        // still rings from earlier ones.
        RunFrames();
    }
    // The lower bound keeps silence from passing as a mix without clipping.
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 1.0f);
}

} // namespace
} // namespace engine
