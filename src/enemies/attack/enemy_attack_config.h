#pragma once

#include "prelude.h"

namespace enemies {

/// How a zombie gets to attack, and the rhythm of its blows when it keeps its own.
class EnemyAttackConfig final : public Asset {
public:
    enum class AttackPlaceType { Never, Slot, LastPathPoint };
    ENGINE_NESTED_ENUM(AttackPlaceType, Never, Slot, LastPathPoint)

    float StartDelay() const { return _startDelay; }
    float Interval() const { return _interval; }
    AttackPlaceType AttackPlace() const { return _attackPlace; }

    void Validate() const override;

private:
    float _startDelay = 1;
    float _interval = 1;
    AttackPlaceType _attackPlace = AttackPlaceType::Slot;

    ENGINE_ASSET(EnemyAttackConfig, (), (_startDelay, _interval, _attackPlace))
};

} // namespace enemies
