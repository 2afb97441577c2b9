#pragma once

#include "foundation/sounds/sound_id.h"
#include "prelude.h"

namespace enemies {

/// Which sound a kind of zombie makes at which moment, how soon and how often.
class ZombieSoundsConfig final : public Asset {
public:
    enum class SoundType { Idle, Attack, TakeDamage, Death, Step, AttackScream, Whoosh, Angry, Move, BossScream };
    ENGINE_NESTED_ENUM(SoundType, Idle, Attack, TakeDamage, Death, Step, AttackScream, Whoosh, Angry, Move, BossScream)

    enum class RepeatType { Single, Multiple, Infinite };
    ENGINE_NESTED_ENUM(RepeatType, Single, Multiple, Infinite)

    struct SoundEntity {
        SoundType Type = SoundType::Idle;
        foundation::SoundId Sound;
        /// A range of seconds.
        Vector2 StartDelay{0};
        enum RepeatType RepeatType = RepeatType::Single;
        int RepeatCount = 0;
        /// A range of seconds, from the end of one play to the start of the next.
        Vector2 Interval{0};
        bool _followTransform = false;

        ENGINE_RECORD(SoundEntity, (Type, Sound, StartDelay, RepeatType, RepeatCount, Interval, _followTransform))
    };

    /// The first row of the kind, if it names a sound.
    const SoundEntity* TryGetSound(SoundType type) const;
    std::vector<SoundType> GetInfiniteSoundsTypes() const;
    const std::vector<SoundEntity>& Sounds() const { return _sounds; }
    /// Nothing uses it so far: sounds are stopped, never faded.
    float SoundFadeTime() const { return _soundFadeTime; }

    void Validate() const override;

private:
    float _soundFadeTime = 2;
    std::vector<SoundEntity> _sounds;

    ENGINE_ASSET(ZombieSoundsConfig, (), (_soundFadeTime, _sounds))
};

} // namespace enemies
