/*
 * Maps a level number to a chapter and a step within it, and answers questions about steps and
 * rewards from that place. The level queries go through TryGetChapter, so a level without a
 * chapter yields 0, null or -1 instead of an error. Validate checks the event order on which the
 * searches for neighbouring rewards rely.
 */
#include "meta/fillbox/fillbox_config.h"

#include <algorithm>

namespace meta {

ENGINE_REGISTER(FillboxConfig)

void FillboxConfig::Validate() const {
    Require(!_chapters.empty(), "the fill box needs a chapter");
    for (const Chapter& chapter : _chapters) {
        Require(chapter.StepsCount > 0, "a chapter needs steps");
        Require(std::ranges::is_sorted(chapter.Events, {}, &ChapterEvent::Step), "events must be in step order");
    }
}

std::optional<FillboxConfig::Place> FillboxConfig::TryGetChapter(int levelNumber) const {
    if (_chapters.empty() || levelNumber < 0) return std::nullopt;
    int remaining = levelNumber;
    // With two numbered chapters of 5 and 3 steps, level 11 leaves 6, then 3, wraps to the first
    // chapter and stops at step 3.
    for (size_t index = 0;; index = (index + 1) % _chapters.size()) {
        const Chapter& chapter = _chapters[index];
        // A chapter without steps would never end the walk; the content check refuses one, and the look-up fails.
        if (chapter.StepsCount <= 0) return std::nullopt;
        if (chapter.RepeatType == ERepeatType::Infinitely || remaining < chapter.StepsCount) {
            // The remainder matters for an infinite chapter: 7 levels left over 5 steps give step
            // 2. In a numbered one the value is already below the count.
            return Place{chapter, remaining % chapter.StepsCount};
        }
        remaining -= chapter.StepsCount;
    }
}

int FillboxConfig::Step(int levelNumber) const {
    const auto place = TryGetChapter(levelNumber);
    return place ? place->step : 0;
}

int FillboxConfig::StepsCount(int levelNumber) const {
    const auto place = TryGetChapter(levelNumber);
    return place ? place->chapter.StepsCount : 0;
}

const Filter* FillboxConfig::TryGetReward(int levelNumber) const {
    for (const ChapterEvent& event : EventsAt(levelNumber)) {
        if (event.IsReward() && event.Step() == Step(levelNumber)) return &event.Reward;
    }
    return nullptr;
}

int FillboxConfig::GetNextRewardedStep(int levelNumber, int step) const {
    for (const ChapterEvent& event : EventsAt(levelNumber)) {
        // The step itself counts, and the first match is the nearest because events are sorted.
        if (event.IsReward() && event.Step() >= step) return event.Step();
    }
    return 0;
}

int FillboxConfig::GetPreviousRewardedStep(int levelNumber, int step) const {
    int previous = -1;
    for (const ChapterEvent& event : EventsAt(levelNumber)) {
        // Strictly before the step, keeping the last match: with rewards at 1 and 4, step 4 gives
        // 1.
        if (event.IsReward() && event.Step() < step) previous = event.Step();
    }
    return previous;
}

std::span<const ChapterEvent> FillboxConfig::EventsAt(int levelNumber) const {
    const auto place = TryGetChapter(levelNumber);
    if (!place) return {};
    // The span views the asset's own events, not the local place, so it outlives this call but not
    // a change to the chapters.
    return place->chapter.Events;
}

} // namespace meta
