/*
 * Decides whether a zombie is close enough to a point, and grows more lenient the longer it walks
 * without a new one. SetCheckingActive(true) restarts the timing for each new point, and
 * CheckStuck, given the elapsed time, widens the radius that IsCloseToThePoint allows.
 */
#include "enemies/movement/zombie_stuck_checker.h"

#include "enemies/zombie/zombie.h"

namespace enemies {
namespace {

constexpr float CHECK_STUCK_INTERVAL = 2;
constexpr float CHECK_STUCK_INTERVAL_IF_CRAWL = 5;
constexpr float CHECK_STUCK_RADIUS_FACTOR = 1;
constexpr float CHECK_STUCK_FACTOR = 1.5f;
constexpr float MAX_STUCK_RADIUS_FACTOR = 5;

} // namespace

void ZombieStuckChecker::Initialize() {
    _zombie.Reborn.Add(this, &ZombieStuckChecker::OnZombieReborn);
    _zombie.Fell.Add(this, &ZombieStuckChecker::OnZombieFell);
}

bool ZombieStuckChecker::NeedToCheck() const { return !_zombie.IsDead() && !_zombie.IsWaiting(); }

void ZombieStuckChecker::CheckStuck(float deltaTime) {
    if (!NeedToCheck() || !_isStuckCheckActive) return;
    _currentCheckStuckTime += deltaTime;
    if (_currentCheckStuckTime < _currentCheckStuckInterval) return;
    _currentCheckStuckTime = 0;
    UpdateStuckRadiusFactor();
}

void ZombieStuckChecker::UpdateStuckRadiusFactor() {
    // Grows 1, 1.5, 2.25, 3.375, then stops at 5, so a radius of 0.1 reaches 0.5 after four
    // intervals: 8 seconds walking, 20 crawling.
    _stuckRadiusFactor = Math::Clamp(_stuckRadiusFactor * CHECK_STUCK_FACTOR, 0.0f, MAX_STUCK_RADIUS_FACTOR);
}

void ZombieStuckChecker::SetCheckingActive(bool isActive) {
    _isStuckCheckActive = isActive;
    if (!isActive) return;
    _stuckRadiusFactor = CHECK_STUCK_RADIUS_FACTOR;
    _currentCheckStuckTime = 0;
    _currentCheckStuckInterval = _zombie.CanWalk() ? CHECK_STUCK_INTERVAL : CHECK_STUCK_INTERVAL_IF_CRAWL;
}

bool ZombieStuckChecker::IsCloseToThePoint(Vector3 point, float radius) const {
    return Math::Distance(_zombie.CurrentPosition(), point) <= _stuckRadiusFactor * radius;
}

} // namespace enemies
