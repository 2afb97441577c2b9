#pragma once

#include "engine/core/name_hash.h"
#include "prelude.h"

namespace enemies {

/// What a zombie's animator graph and its clips must offer.
namespace AnimationsKeys {

inline constexpr NameHash SpeedMultiplier = "SpeedMultiplier";
inline constexpr NameHash MovementSpeedMultiplier = "MovementSpeedMultiplier";
inline constexpr NameHash Attack = "Attack";
/// Set by the first swing and never cleared.
inline constexpr NameHash IsAttacking = "IsAttacking";
inline constexpr NameHash IsWaiting = "IsWaiting";
inline constexpr NameHash IsOnFire = "IsOnFire";
inline constexpr NameHash HeadHit = "HeadHit";
inline constexpr NameHash KnockMiddle = "KnockMiddle";
inline constexpr NameHash KnockLeft = "KnockLeft";
inline constexpr NameHash KnockRight = "KnockRight";
inline constexpr NameHash ArmsHit = "ArmsHit";
inline constexpr NameHash LegsHit = "LegsHit";
/// A trigger, and a state of both upper layers.
inline constexpr NameHash Crawl = "Crawl";
inline constexpr NameHash KnockCrawl = "KnockCrawl";
inline constexpr NameHash AttackCrawl = "AttackCrawl";
inline constexpr NameHash IsAfraid = "IsAfraid";
inline constexpr NameHash IsScreaming = "IsScreaming";

inline constexpr std::string_view Attacking = "Attacking";
inline constexpr std::string_view Step = "Step";

inline constexpr int UPPER_BODY_LAYER = 1;
inline constexpr int REACTION_LAYER = 2;

} // namespace AnimationsKeys

} // namespace enemies
