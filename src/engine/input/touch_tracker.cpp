/*
 * Queues finger reports as they arrive and folds them into the touch list once a frame. BeginFrame
 * drops finished touches, resets the rest and applies reports in order until TryApply refuses one.
 * That report and those behind it, whatever their finger, stay queued.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

namespace engine {

TouchTracker::TouchTracker() {
    _reports.reserve(64);
    _touches.reserve(10);
}

void TouchTracker::Report(int fingerId, ETouchPhase phase, Vector2 position) {
    _reports.push_back({fingerId, phase, position, {}, phase == ETouchPhase::Began ? ++_lastSerial : 0});
}

void TouchTracker::CancelAll() {
    _reports.clear();
    for (const Touch& touch : _touches) Report(touch.fingerId, ETouchPhase::Canceled, touch.position);
}

void TouchTracker::BeginFrame() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) touch = {touch.fingerId, ETouchPhase::Stationary, touch.position, {}, touch.serial};

    auto waiting = _reports.begin();
    while (waiting != _reports.end() && TryApply(*waiting)) ++waiting;
    _reports.erase(_reports.begin(), waiting);
}

/// False when the report would hide this frame's beginning or end of a touch, and so has to wait for the next frame.
bool TouchTracker::TryApply(const Touch& report) {
    const auto touch = std::ranges::find(_touches, report.fingerId, &Touch::fingerId);
    if (touch == _touches.end()) {
        if (report.phase != ETouchPhase::Began) return true;
        if (_isMultiTouch || _touches.empty()) _touches.push_back(report);
        // With multi-touch off, a finger landing while the first is down is swallowed, but one
        // landing in the frame the first lifts waits its turn.
        return _isMultiTouch || !_touches.front().IsOver();
    }
    if (touch->phase == ETouchPhase::Began || touch->IsOver()) return false;
    // The finger began again without ending: its old touch shows as canceled now, and the report
    // starts a new one next frame.
    if (report.phase == ETouchPhase::Began) {
        touch->phase = ETouchPhase::Canceled;
        return false;
    }
    // Adds up over the frame: from 10, reports at 13 and then 11 leave a delta of 1.
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    if (report.IsOver())
        touch->phase = report.phase;
    else if (touch->delta != Vector2(0.0f))
        touch->phase = ETouchPhase::Moved;
    return true;
}

} // namespace engine
