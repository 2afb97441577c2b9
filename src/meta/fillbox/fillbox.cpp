/*
 * Answers which skin comes next and how far along the player is, in two ways. Fillbox finds reward
 * events in the chapters and asks the skin system for a match, while LevelSkinFillbox uses the
 * unlock table and leaves out skins that are already available. Both take the current level from
 * the levels system and turn its place between two rewards into a fraction through
 * ProgressBetween.
 */
#include "meta/fillbox/fillbox.h"

#include "foundation/math/math_extensions.h"
#include "game/levels/levels_system.h"
#include "meta/skins/skin.h"
#include "meta/skins/skin_filter.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/skins_level_config.h"

namespace meta {

ENGINE_REGISTER(FillboxComponentInstaller)

int BaseFillbox::CurrentStep() const { return _fillboxConfig.Step(LevelNumber()); }

int BaseFillbox::CurrentStepsCount() const { return _fillboxConfig.StepsCount(LevelNumber()); }

int BaseFillbox::LevelNumber() const { return _levelsSystem.LevelNumber(); }

float BaseFillbox::ProgressBetween(int previous, int next, int value) {
    // Remap has no answer for an empty range, and a bar cannot show one: a step on the reward itself is full.
    if (previous == next) return value == next ? 1 : 0;
    return foundation::MathExtensions::Remap(static_cast<float>(value), static_cast<float>(previous),
                                             static_cast<float>(next), 0.0f, 1.0f);
}

Ref<ISkin> Fillbox::TryGetReward(int levelNumber) const {
    const Filter* filter = _fillboxConfig.TryGetReward(levelNumber);
    if (!filter) return nullptr;
    const auto skins = _skinSystem.GetSkins(SkinSystem::Filters{*filter});
    // A filter may match several skins, and the first is taken. No match gives the same null as a
    // level without a reward.
    return skins.empty() ? nullptr : skins.front();
}

Ref<ISkin> Fillbox::TryGetNextReward(int levelNumber) const {
    const int step = _fillboxConfig.Step(levelNumber);
    // For level 12 at step 2 with the next reward at step 4, this looks up level 12 + 4 - 2 = 14.
    return TryGetReward(levelNumber + GetNextRewardedStep(step) - step);
}

int Fillbox::GetNextRewardedStep(int step) const { return _fillboxConfig.GetNextRewardedStep(LevelNumber(), step); }

int Fillbox::GetPreviousRewardedStep(int step, int stepsCount) const {
    if (!IsStepValid(step, stepsCount)) return -1;
    return _fillboxConfig.GetPreviousRewardedStep(LevelNumber(), step);
}

float Fillbox::GetProgress(int step, int stepsCount) const {
    if (!IsStepValid(step, stepsCount)) return 0;
    // With rewards at steps 1 and 5, step 3 gives (3 - 1) / (5 - 1) = 0.5. Before the first reward
    // the previous step is -1, so with a reward at step 3, step 0 already gives 1/4.
    return ProgressBetween(GetPreviousRewardedStep(step, stepsCount), GetNextRewardedStep(step), step);
}

bool Fillbox::IsStepValid(int step, int stepsCount) const {
    if (step == -1) return false;
    if (step >= 0 && step < stepsCount) return true;
    Log::Warning("[Fillbox] Trying to validate step '{}' but specified only '{}' steps", step, stepsCount);
    return false;
}

bool LevelSkinFillbox::HasReward(int levelNumber) const {
    const Ref<ISkin> skin = _skinsLevelConfig.TryGetSkin(levelNumber);
    return skin && !_skinState.IsAvailable(*skin);
}

Ref<ISkin> LevelSkinFillbox::TryGetNextReward(int levelNumber) const {
    for (;;) {
        const Ref<ISkin> skin = _skinsLevelConfig.TryGetNextSkin(levelNumber);
        if (!skin || !_skinState.IsAvailable(*skin)) return skin;
        // Resumes one level past the owned skin's own level, so that the search moves on. The loop
        // ends at the first skin not yet available, or with null when the table has no more.
        levelNumber = *_skinsLevelConfig.TryGetLevelNumber(*skin) + 1;
    }
}

float LevelSkinFillbox::GetProgress(int step) const {
    // Turns a chapter step into a level: at level 12 and step 2, step 1 means level 11. Steps are
    // not checked against the chapter, so step -1 reaches the last level before it.
    const int level = LevelNumber() + step - CurrentStep();
    return ProgressBetween(_skinsLevelConfig.GetPreviousSkinLevelNumber(level),
                           _skinsLevelConfig.GetNextSkinLevelNumber(level), level);
}

void FillboxComponentInstaller::InstallBindings(Container& container) {
    if (_fillboxType == EFillboxType::Chapter) {
        container.Bind<Fillbox>().AsInterfacesAndSelf().With(_config).Eager();
    } else {
        container.Bind<LevelSkinFillbox>().AsInterfacesAndSelf().With(_config).Eager();
    }
}

} // namespace meta
