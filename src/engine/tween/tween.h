#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/small_function.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

struct Curve;
struct TweenState;
class Transform;

enum class ELoop { Restart, BackAndForth };
enum class ETweenClock { Frame, Physics, Real };

/// What a group of tweens goes by: their target or their id, given as a pointer or a Ref. It is only ever compared.
struct TweenKey {
    TweenKey(const Object* object) : address(object) {}
    TweenKey(const void* tag) : address(tag) {}
    template <class T>
    TweenKey(const Ref<T>& object) : TweenKey(object.Get()) {}

    const void* address;
};

/// A jitter about the starting position.
struct Shake {
    float strength = 1;
    /// Changes of direction per second.
    int vibrato = 10;
    /// By how many degrees each swing may differ from straight back.
    float randomness = 90;
    /// Keeps to whole units.
    bool snapping = false;
    bool fadeOut = true;
};

/// A handle to a change over time, which plays from the next update on.
/// Every tween has an owner (the first argument), dies with it, and has it as its target until told otherwise.
/// A handle that is empty, or whose tween has ended, ignores every call.
class Tween {
public:
    using Action = SmallFunction<void()>;
    using Apply = SmallFunction<void(float)>;
    using Owner = Ref<Object>;

    static constexpr int FOREVER = -1;

    Tween() = default;

    /// Hands `set` each value between two floats, ints, vectors, rotations or colours.
    template <class T, class Setter>
    static Tween Value(Owner owner, T from, std::type_identity_t<T> to, float duration, Setter set) {
        return Make(owner, duration, {}, [=](float t) mutable { set(Blend(from, to, t)); });
    }

    /// Like Value, but asks `get` for the first value at the moment the tween starts.
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
    static Tween To(Owner owner, Getter get, Setter set, std::type_identity_t<T> to, float duration) {
        const auto from = std::allocate_shared<T>(Recycler::Allocator<T>());
        return Make(
            owner, duration, [=]() mutable { *from = get(); }, [=](float t) mutable { set(Blend(*from, to, t)); });
    }

    /// Any getter and setter pair: `Tween::Property(_group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0, 0.3f)`.
    template <class Pointer, class Result, class Class, class Setter>
    static Tween Property(const Pointer& object, Result (Class::*get)() const, Setter set, std::decay_t<Result> to,
                          float duration) {
        if (!object) return {};
        auto* const owner = &*object;
        return To(
            owner, [=] { return (owner->*get)(); }, [=](const auto& value) { (owner->*set)(value); }, to, duration);
    }

    static Tween Position(Ref<Transform> transform, Vector3 to, float duration);
    static Tween LocalPosition(Ref<Transform> transform, Vector3 to, float duration);
    static Tween LocalX(Ref<Transform> transform, float to, float duration);
    static Tween LocalY(Ref<Transform> transform, float to, float duration);
    static Tween Rotation(Ref<Transform> transform, Quaternion to, float duration);
    static Tween LocalRotation(Ref<Transform> transform, Quaternion to, float duration);
    /// Turns by Euler angles about the transform's own axes; they may exceed a full turn.
    static Tween LocalRotateBy(Ref<Transform> transform, Vector3 degrees, float duration);
    static Tween Scale(Ref<Transform> transform, Vector3 to, float duration);
    static Tween Scale(Ref<Transform> transform, float to, float duration);
    /// Shakes in the local x-y plane and ends where it began.
    static Tween ShakePosition(Ref<Transform> transform, const Shake& shake, float duration);

    static Tween DelayedCall(Owner owner, float delay, Action callback);

    /// A timeline of other tweens. It takes them over: they run on its clock, are no longer found by target or id,
    /// and must have their delay and loops set beforehand.
    static Tween Sequence(Owner owner);
    Tween Append(Tween step) const;
    /// Starts together with whatever was appended last, an interval included.
    Tween Join(Tween step) const;
    Tween Insert(float time, Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;

    /// OutQuad unless set; linear for a sequence or a shake.
    Tween Ease(engine::Ease ease) const;
    /// The curve is stretched so that its last key falls on the end of the tween.
    Tween Ease(const Curve& curve) const;
    Tween Delay(float seconds) const;
    /// `count` is the number of passes, or FOREVER.
    Tween Loops(int count, ELoop loop = ELoop::Restart) const;
    Tween Clock(ETweenClock clock) const;
    Tween RealTime() const { return Clock(ETweenClock::Real); }
    /// Replaces the target. The tween dies with this one as well as with its owner.
    Tween Target(Owner target) const;
    Tween Id(TweenKey id) const;
    Tween OnStart(Action callback) const;
    Tween OnComplete(Action callback) const;

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    /// Stops where it is, without callbacks.
    void Kill() const;
    /// Jumps to the end and runs the callbacks on the way. An endless loop just stops.
    void Complete() const;

    // The same for every tween with that target or id.
    static void Pause(TweenKey key);
    static void Resume(TweenKey key);
    static void Kill(TweenKey key);
    /// Leaves none running: what the callbacks start under the same key is killed.
    static void Complete(TweenKey key);
    static bool IsActive(TweenKey key);

    /// Waits until it has completed or been killed.
    auto operator co_await() const {
        return WaitWhile([tween = *this] { return tween.IsActive(); });
    }

private:
    static Tween Make(Owner owner, float duration, Action begin, Apply apply);

    static int Blend(int from, int to, float t);
    static Quaternion Blend(Quaternion from, Quaternion to, float t) { return Math::SlerpUnclamped(from, to, t); }
    template <class T>
    static T Blend(T from, T to, float t) {
        return t == 1 ? to : Math::LerpUnclamped(from, to, t);
    }

    template <class Edit>
    Tween Change(Edit edit) const;

    std::weak_ptr<TweenState> _state;
};

} // namespace engine
