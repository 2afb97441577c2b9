/*
 * Checks sound playback through the manager, the stored on/off switch, and the content check for
 * interface sounds. The fixture spawns an audio manager with the real sound library, and the
 * manager under test plays through it. Members are built in order of declaration, so the host and
 * data must come before the manager that takes them.
 */
#include "foundation/sounds/sfx_manager.h"

#include "engine/audio/audio_manager.h"
#include "engine/system/preferences.h"
#include "foundation/routines/routines_runner.h"
#include "support/engine_test.h"

using namespace foundation;

class SFXManagerTest : public EngineTest {
protected:
    GameObject& host =
        Spawn(R"({"AudioManager": {"_library": "configs/sound_library.json"}, "SceneRoutinesRunner": {}})");
    SFXData data;
    SFXManager sounds{data, Assets::Load<UISoundsConfig>("configs/foundation/ui_sounds"),
                      host.GetComponent<AudioManager>(), *host.GetComponent<SceneRoutinesRunner>()};
};

TEST_F(SFXManagerTest, GroupsAreFoundInAnyLetterCase) {
    EXPECT_EQ(sounds.TryGetSound("Shot_PISTOL")->name, "shot_pistol");
    for (const char* group : {"", "[None]", "no_such_sound"}) EXPECT_FALSE(sounds.TryPlaySoundAndForget(group));
    // Walks the enumeration itself, so a newly added event type without a sound fails here by
    // name.
    for (const auto& [type, name] : ENUMERATORS<UISoundsConfig::UIEventType>)
        EXPECT_TRUE(sounds.TryPlaySound(type)) << name;
}

using UISoundsContentTest = EngineTest;

TEST_F(UISoundsContentTest, TheCheckNamesASoundThatTheLibraryLacks) {
    // The replaced config names a sound that the library lacks; the message must lead to the exact
    // file, list index and field.
    Content::Define("configs/foundation/ui_sounds.json",
                    R"({"$type": "UISoundsConfig", "_soundsConfigs": [{"Type": "GunStar", "_sound": "ui_stars"}]})");
    EXPECT_THAT(Content::Check(),
                testing::Contains(testing::HasSubstr("configs/foundation/ui_sounds.json: _soundsConfigs[0]._sound: "
                                                     "there is no sound \"ui_stars\" in configs/sound_library")));
}

TEST_F(SFXManagerTest, TheSwitchIsStoredAndOnlyMutesTrackedPlays) {
    sounds.SetSoundsEnabled(false);
    // A newly made SFXData sees the change, so the switch was saved and not just held by the
    // manager.
    EXPECT_FALSE(SFXData().IsSoundsEnabled());
    EXPECT_TRUE(host.GetComponent<AudioManager>()->IsMuted());
    EXPECT_FALSE(sounds.TryPlaySound3DAtVector3AndForget("explosion", Math::Zero));

    // While muted, fire-and-forget plays are refused, but a tracked play still starts so that the
    // caller has a handle to follow.
    const auto play = sounds.TryPlaySound3DAtVector3("explosion", Math::Zero);
    ASSERT_TRUE(play && !play->IsFinished());
    sounds.StopAllOfSound("explosion");
    EXPECT_TRUE(play->IsFinished());
    const auto next = sounds.TryPlaySound3DAtVector3("explosion", Math::Zero);
    // Stopping a handle whose play is over must not reach the newer play of the same sound.
    play->Stop();
    EXPECT_FALSE(next->IsFinished());
}
