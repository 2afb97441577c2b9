#pragma once

#include <optional>
#include <span>
#include <vector>

#include "meta/skins/skin_filter.h"

namespace meta {

enum class ERepeatType { Number, Infinitely };
ENGINE_ENUM(ERepeatType, Number, Infinitely)

enum class EEventType { None, Upgrade, Reward };
ENGINE_ENUM(EEventType, None, Upgrade, Reward)

/// Something that happens at a step of a chapter. Named apart from the engine's events.
struct ChapterEvent {
    /// Counted from 0.
    int Step() const { return _step - 1; }
    bool IsReward() const { return EventType == EEventType::Reward; }

    /// Counted from 1.
    int _step = 0;
    EEventType EventType = EEventType::None;
    Filter Reward;

    ENGINE_RECORD(ChapterEvent, (_step, EventType, Reward))
};

/// A run of levels. One that repeats infinitely takes all the levels that are left.
struct Chapter {
    ERepeatType RepeatType = ERepeatType::Number;
    int RepeatNumber = 0;
    int StepsCount = 0;
    /// In ascending step order.
    std::vector<ChapterEvent> Events;

    ENGINE_RECORD(Chapter, (RepeatType, RepeatNumber, StepsCount, Events))
};

/// Divides the levels into chapters, whose list repeats for ever.
class FillboxConfig final : public Asset {
public:
    struct Place {
        const Chapter& chapter;
        int step;
    };

    void Validate() const override;

    std::optional<Place> TryGetChapter(int levelNumber) const;
    int Step(int levelNumber) const;
    int StepsCount(int levelNumber) const;
    const Filter* TryGetReward(int levelNumber) const;
    /// At or after the step, in the level's chapter; 0 when there is none.
    int GetNextRewardedStep(int levelNumber, int step) const;
    /// -1 when there is none.
    int GetPreviousRewardedStep(int levelNumber, int step) const;

private:
    std::span<const ChapterEvent> EventsAt(int levelNumber) const;

    std::vector<Chapter> _chapters;

    ENGINE_ASSET(FillboxConfig, (Asset), (_chapters))
};

} // namespace meta
