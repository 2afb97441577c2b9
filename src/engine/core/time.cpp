#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/global.h"

namespace engine::Time {
namespace {

constexpr float LONGEST_FRAME = 0.1f;
/// Bodies are drawn where their last step left them, so anything but the display's rate would make them judder.
constexpr float DEFAULT_STEP = 1.0f / 60;
constexpr float SHORTEST_STEP = 0.0001f;
constexpr int MOST_STEPS_IN_A_FRAME = 16;

struct Clock {
    double now = 0;
    double unscaledNow = 0;
    double realNow = 0;
    double stepNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float stepLength = DEFAULT_STEP;
    int64_t frame = 0;
    int stepsThisFrame = 0;
    bool isInStep = false;
};

Clock& State() { return Global<Clock>(); }

} // namespace

float Now() { return static_cast<float>(State().isInStep ? State().stepNow : State().now); }
float Delta() { return State().isInStep ? State().stepLength : State().delta; }
float UnscaledNow() { return static_cast<float>(State().unscaledNow); }
float UnscaledDelta() { return State().unscaledDelta; }
double RealNow() { return State().realNow; }
int64_t FrameCount() { return State().frame; }
float Scale() { return State().scale; }
void SetScale(float scale) { State().scale = std::max(0.0f, scale); }
float StepLength() { return State().stepLength; }
void SetStepLength(float seconds) { State().stepLength = std::max(SHORTEST_STEP, seconds); }

void BeginFrame(float realDelta) {
    Clock& clock = State();
    ++clock.frame;
    clock.realNow += realDelta;
    clock.unscaledDelta = std::min(realDelta, LONGEST_FRAME);
    clock.unscaledNow += clock.unscaledDelta;
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.now += clock.delta;
    clock.stepsThisFrame = 0;
}

bool NextStep() {
    Clock& clock = State();
    // A step length that has just shrunk must not turn the time left over into hundreds of steps.
    if (clock.stepsThisFrame == MOST_STEPS_IN_A_FRAME) clock.stepNow = clock.now;
    clock.isInStep = clock.scale > 0 && clock.stepNow + clock.stepLength <= clock.now + 1e-6;
    if (clock.isInStep) {
        clock.stepNow += clock.stepLength;
        ++clock.stepsThisFrame;
    }
    return clock.isInStep;
}

} // namespace engine::Time
