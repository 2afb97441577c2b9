/*
 * Collects the hits of a frame and raises them as damage numbers in LateTick. When a hit is
 * planned that the config wants summed, it joins the group of its damager and zombie. The first
 * hit of the group to land shows the sum of the whole group, and the later ones show nothing. What
 * is shown goes into a bucket per zombie, so several damagers striking one zombie in a frame still
 * give one number, while hits that aren't summed are raised singly.
 */
#include "player/damage/damage_summarizer.h"

#include <algorithm>

#include "enemies/armor/armor.h"
#include "enemies/parts/zombie_part.h"
#include "enemies/zombie/zombie.h"
#include "game/loading/levels_controller.h"
#include "player/damage/damage_applier.h"
#include "player/health/player_effects_remote_config.h"

namespace player {

namespace {

// Owners are followed to the end before the type is looked at. Anything that is neither part nor
// armor gives an empty reference, and its hits are then not summed.
Ref<enemies::Zombie> ZombieOf(IDamageable& damageable) {
    if (damageable.HasOwner()) return ZombieOf(*damageable.Owner());
    if (auto* part = dynamic_cast<enemies::ZombiePart*>(&damageable))
        return part->GetComponentInParent<enemies::Zombie>();
    if (auto* armor = dynamic_cast<enemies::Armor*>(&damageable)) return armor->GetComponentInParent<enemies::Zombie>();
    return {};
}

} // namespace

// The first hit sets the type and the highest multiplier wins; amounts and positions add up.
void DamageSummarizer::DamagesInfo::AddDamage(const ui::DamageValueModel& damage) {
    if (count++ == 0) total.DamageType = damage.DamageType;
    total.Position += damage.Position;
    total.DamageAmount += damage.DamageAmount;
    total.DamageMultiplier = Math::Max(total.DamageMultiplier, damage.DamageMultiplier);
}

ui::DamageValueModel DamageSummarizer::DamagesInfo::GetSummarizedDamage() const {
    ui::DamageValueModel summarized = total;
    // Hits of 10 and 20 at x = 1 and x = 3 give 30 at x = 2. The count must not be 0, which holds
    // because each group and bucket gets a hit as soon as it is made.
    summarized.Position /= static_cast<float>(count);
    return summarized;
}

DamageSummarizer::DamageSummarizer(DamageApplier& damageApplier, const ui::DamageValueSummarizeConfig& summarizeConfig,
                                   LayerMask damageLayerMask, PlayerEffectsRemoteConfig& remoteConfig,
                                   game::LevelsController& levelsController)
    : _damageApplier(damageApplier),
      _summarizeConfig(summarizeConfig),
      _damageLayerMask(damageLayerMask),
      _remoteConfig(remoteConfig),
      _levelsController(levelsController) {}

void DamageSummarizer::Initialize() {
    _damageApplier.DamagePlanned.Add(this, &DamageSummarizer::OnDamagePlanned);
    _damageApplier.DamageApplied.Add(this, &DamageSummarizer::OnDamageApplied);
    _levelsController.LevelUnloaded.Add(this, &DamageSummarizer::OnLevelUnloaded);
}

void DamageSummarizer::LateTick() {
    // Handed over through second lists, so that all keep their room.
    std::swap(_damages, _raisedDamages);
    // A hit that lands while the listeners run goes into the emptied lists and is raised in the
    // next LateTick.
    std::swap(_summarizedDamages, _raisedSummaries);
    for (const ui::DamageValueModel& damage : _raisedDamages) Damaged(damage);
    for (const DamagesInfo& bucket : _raisedSummaries) Damaged(bucket.GetSummarizedDamage());
    _raisedDamages.clear();
    _raisedSummaries.clear();
}

void DamageSummarizer::Dispose() {
    _damageApplier.DamagePlanned.RemoveAll(this);
    _damageApplier.DamageApplied.RemoveAll(this);
    _levelsController.LevelUnloaded.RemoveAll(this);
    _damages.clear();
    _summarizedDamages.clear();
}

bool DamageSummarizer::IsActive() const { return _remoteConfig.IsDamageNumbersActive(); }

void DamageSummarizer::OnDamagePlanned(IDamageable& damageable, const Damage& damage) {
    if (!IsShown(damageable)) return;
    const std::optional<int> targetId = SummedTarget(damageable, damage);
    if (!targetId) return;
    PlannedDamagesInfo* group = FindGroup(damage.DamagerId, *targetId);
    if (!group) group = &_plannedDamages.emplace_back(PlannedDamagesInfo{damage.DamagerId, {*targetId}});
    group->damages.AddDamage({damageable, damage});
    // The Id is kept to tell when the last hit of the group has landed.
    group->pendingIds.push_back(damage.Id);
}

void DamageSummarizer::OnDamageApplied(IDamageable& damageable, const Damage& damage) {
    // Comes before the clean-up below, which may erase the very group that Collect has to find.
    if (IsShown(damageable)) Collect(damageable, damage);

    // A group lasts until every hit planned in it has landed: hits often share one due time (all those of an
    // explosion do), and the ones landing after a group had gone would be counted again beside its sum. Also when the
    // hit is not shown, as on a zombie that has died meanwhile: a group left behind would swallow the numbers of its
    // next life.
    for (auto group = _plannedDamages.begin(); group != _plannedDamages.end(); ++group) {
        // Matched by Id alone, because the hit may have landed on another target than the one it
        // was planned for.
        const auto pending = std::ranges::find(group->pendingIds, damage.Id);
        if (pending == group->pendingIds.end()) continue;
        group->pendingIds.erase(pending);
        if (group->pendingIds.empty()) _plannedDamages.erase(group);
        // Erasing has invalidated the iterator, and an Id is in one group at most, so the search
        // ends here.
        return;
    }
}

bool DamageSummarizer::IsShown(const IDamageable& damageable) const {
    return _damageLayerMask.Contains(damageable.Layer()) && IsActive();
}

std::optional<int> DamageSummarizer::SummedTarget(IDamageable& damageable, const Damage& damage) const {
    if (!_summarizeConfig.Summarize || !_summarizeConfig.IsMatchRules(damageable, damage)) return std::nullopt;
    const Ref<enemies::Zombie> zombie = ZombieOf(damageable);
    return zombie ? std::optional(zombie->GetObject().InstanceId()) : std::nullopt;
}

void DamageSummarizer::Collect(IDamageable& damageable, const Damage& damage) {
    const std::optional<int> targetId = SummedTarget(damageable, damage);
    if (!targetId) return _damages.push_back({damageable, damage});
    PlannedDamagesInfo* group = FindGroup(damage.DamagerId, *targetId);
    // A hit without a group adds its own amount.
    if (!group) return BucketOf(*targetId).AddDamage({damageable, damage});
    // With three pellets of 10 in flight, the first to land adds 30 and sets isShown, and the
    // other two add nothing. The group counts as one entry in the bucket, at its average position.
    if (!std::exchange(group->isShown, true)) BucketOf(*targetId).AddDamage(group->damages.GetSummarizedDamage());
}

// The pointer holds until _plannedDamages next grows or shrinks, so use it at once and don't store
// it.
DamageSummarizer::PlannedDamagesInfo* DamageSummarizer::FindGroup(int damagerId, int targetId) {
    for (PlannedDamagesInfo& group : _plannedDamages) {
        if (group.DamagerId == damagerId && group.damages.TargetId == targetId) return &group;
    }
    return nullptr;
}

// Makes the bucket on first use. The reference is good until another bucket is added.
DamageSummarizer::DamagesInfo& DamageSummarizer::BucketOf(int targetId) {
    const auto bucket = std::ranges::find(_summarizedDamages, targetId, &DamagesInfo::TargetId);
    return bucket != _summarizedDamages.end() ? *bucket : _summarizedDamages.emplace_back(DamagesInfo{targetId});
}

} // namespace player
