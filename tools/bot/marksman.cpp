/*
 * Plays the shooter with a single held finger: pressing begins the aim, dragging turns the view
 * towards the target's bone, and lifting ends the press, which is what fires most guns. A frame
 * may renew the target, then waits out the reaction time, then presses, lifts or drags, so one
 * call feeds at most one touch. The finger's place is kept between frames and is empty while no
 * touch is held.
 */
#include "bot/marksman.h"

#include "enemies/zombie/zombie.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "player/actor/arms_actor.h"
#include "player/weapons/base_weapon_emitter.h"
#include "player/weapons/weapon.h"

namespace playtest {
namespace {

constexpr float REACTION_SECONDS = 0.3f;
constexpr float LOOK_AROUND_SECONDS = 0.4f;
constexpr float SHORTEST_PRESS_SECONDS = 0.22f;
constexpr float DEGREES_PER_SECOND = 120;
/// The share of the remaining angle that a second would take away.
constexpr float CORRECTION_RATE = 9;
/// Only a guess: the eye corrects the hand.
constexpr float DEGREES_PER_SCREEN_WIDTH = 70;
/// Of the field of view, so that a scope steadies the aim.
constexpr float WOBBLE = 0.022f;
constexpr float TARGET_RADIUS = 0.16f;
constexpr float HEAD_SHOT_CHANCE = 0.5f;
/// A zombie must be this much nearer than the present target to draw the aim away.
constexpr float LOYALTY = 0.6f;
// A share of the screen's size. It has to lie inside the reach below, or a press would be lifted
// again as soon as the next frame checked it.
constexpr Vector2 THUMB_REST{0.5f, 0.42f};
constexpr Rect THUMB_REACH{0.08f, 0.15f, 0.84f, 0.6f};

Vector3 MiddleOf(const Transform& bone) { return bone.TransformPoint({0, 0.13f, 0}); }

bool IsInSight(const Transform& eye, const Transform& bone) {
    return !Physics::Linecast(eye.Position(), MiddleOf(bone), LayerMask::Of({"Surfaces", "Ground", "Door"}),
                              EQueryTriggers::Ignore);
}

Vector2 Wobble(float fieldOfView) {
    const float time = Time::UnscaledNow() * 1.3f;
    // The axes read different paths through the noise, so they do not move in step. Noise between
    // 0 and 1 is stretched to -1 to 1, which at a field of view of 60 degrees strays by up to 60 *
    // 0.022 = 1.32 degrees on each axis.
    return (Vector2(Math::Perlin(time, 0.5f), Math::Perlin(7.5f, time)) * 2.0f - 1.0f) * fieldOfView * WOBBLE;
}

} // namespace

void Marksman::Act() {
    const Camera* camera = Camera::Main();
    const Ref<player::ArmsActor> actor = GameProbe::Actor();
    if (!camera || !actor || !actor->Gun()) return LiftFinger();

    const float now = Time::UnscaledNow();
    const Transform& eye = camera->GetTransform();
    // A death cuts the wait short, but a target that slips behind a wall is kept until the next
    // timed look.
    if (now >= _nextLookAround || (_target && !_target->IsAlive())) ChooseTarget(eye);
    if (!_target) return LiftFinger();
    if (now < _reactsAt) return;
    if (!_finger) return PressFinger();

    // Most guns fire when the finger lifts, and an automatic one needs a new press after a reload.
    const Vector2 angle = AngleToTarget(eye) + Wobble(camera->FieldOfView());
    // The angle that the target's radius fills: about 1.8 degrees at a distance of 5. Far away it
    // shrinks below half the wobble, 0.66 degrees at a field of view of 60, and that becomes the
    // limit instead.
    const float tolerance =
        std::atan2(TARGET_RADIUS, Math::Distance(eye.Position(), _bone->Position())) * Math::Rad2Deg;
    const bool isOnTarget = Math::Length(angle) < std::max(tolerance, camera->FieldOfView() * WOBBLE * 0.5f);
    const bool wantsShot =
        isOnTarget && now - _pressedAt >= SHORTEST_PRESS_SECONDS && actor->Gun()->Emitter().CanShoot();
    if (wantsShot || !THUMB_REACH.Contains(*_finger / Screen::Size())) return LiftFinger();
    Drag(angle);
}

void Marksman::LiftFinger() {
    if (_finger) Input::FeedTouch(ETouchPhase::Ended, *_finger);
    _finger.reset();
}

void Marksman::ChooseTarget(const Transform& eye) {
    _nextLookAround = Time::UnscaledNow() + LOOK_AROUND_SECONDS;
    const Ref<enemies::Zombie> previous = std::exchange(_target, nullptr);
    const bool prefersHead = std::bernoulli_distribution(HEAD_SHOT_CHANCE)(_random);
    float nearest = Math::Infinity;
    for (const Ref<enemies::Zombie>& zombie : GameProbe::LivingZombies()) {
        // The present target's distance is shortened: at 10 it counts as 6, so a rival has to be
        // nearer than 6.
        const float distance = Math::Distance(eye.Position(), zombie->Position()) * (zombie == previous ? LOYALTY : 1);
        if (distance >= nearest) continue;
        // One toss for the whole look decides which bone is tried first. The other serves when
        // that one is missing or hidden.
        for (const bool isHead : {prefersHead, !prefersHead}) {
            const Ref<Transform> bone = zombie->Root().Find(isHead ? "Head" : "Chest");
            if (!bone || !IsInSight(eye, *bone)) continue;
            _target = zombie;
            _bone = bone;
            nearest = distance;
            break;
        }
    }
    // Keeping the same zombie leaves the reaction time alone, so a routine look does not interrupt
    // the aim.
    if (_target != previous) _reactsAt = Time::UnscaledNow() + REACTION_SECONDS;
}

Vector2 Marksman::AngleToTarget(const Transform& eye) const {
    const Vector3 local = eye.InverseTransformDirection(MiddleOf(*_bone) - eye.Position());
    return Vector2(std::atan2(local.x, local.z), std::atan2(local.y, std::hypot(local.x, local.z))) * Math::Rad2Deg;
}

void Marksman::Drag(Vector2 angle) {
    const float delta = Time::UnscaledDelta();
    // The exponential keeps the pace alike at different frame rates. At 60 frames a second it
    // takes about 0.14 of the angle, and the clamp allows at most 2 degrees a frame.
    const Vector2 turn =
        Math::ClampLength(angle * (1 - std::exp(-CORRECTION_RATE * delta)), DEGREES_PER_SECOND * delta);
    *_finger += turn * (Screen::Size().x / DEGREES_PER_SCREEN_WIDTH);
    Input::FeedTouch(ETouchPhase::Moved, *_finger);
}

void Marksman::PressFinger() {
    _finger = THUMB_REST * Screen::Size();
    _pressedAt = Time::UnscaledNow();
    Input::FeedTouch(ETouchPhase::Began, *_finger);
}

} // namespace playtest
