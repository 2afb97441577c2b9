#pragma once

#include <span>
#include <vector>

#include "engine/input/touch.h"

namespace engine {

/// Turns a stream of finger reports into one touch per finger per frame.
class TouchTracker {
public:
    TouchTracker();

    void Report(int fingerId, ETouchPhase phase, Vector2 position);
    /// Drops the waiting reports and cancels every finger in the next frame.
    void CancelAll();
    void SetMultiTouch(bool isEnabled) { _isMultiTouch = isEnabled; }
    bool IsMultiTouch() const { return _isMultiTouch; }

    void BeginFrame();
    std::span<const Touch> Touches() const { return _touches; }
    /// The reports that have come in but wait for a later frame, oldest first.
    std::span<const Touch> Waiting() const { return _reports; }

private:
    bool TryApply(const Touch& report);

    std::vector<Touch> _reports;
    std::vector<Touch> _touches;
    std::uint64_t _lastSerial = 0;
    bool _isMultiTouch = true;
};

} // namespace engine
