/*
 * Names the kinds of body part and groups them into legs, arms, head and trunk.
 */
#pragma once

#include "prelude.h"

namespace enemies {

enum class EPartType { None = 0, Body, Head, Knee, Leg, Arm = 6, ForeArm, Hand, Chest = 10, Hips };
ENGINE_ENUM(EPartType, None, Body, Head, Knee, Leg, Arm, ForeArm, Hand, Chest, Hips)

namespace ZombiePartsExtensions {

constexpr bool IsLeg(EPartType type) { return type == EPartType::Knee || type == EPartType::Leg; }
// A range test that relies on the order of the enumerators: Arm is 6, ForeArm 7 and Hand 8, so
// anything numbered between them counts as an arm.
constexpr bool IsArm(EPartType type) { return type >= EPartType::Arm && type <= EPartType::Hand; }
constexpr bool IsHead(EPartType type) { return type == EPartType::Head; }
constexpr bool IsBody(EPartType type) {
    return type == EPartType::Body || type == EPartType::Chest || type == EPartType::Hips;
}

} // namespace ZombiePartsExtensions

} // namespace enemies
