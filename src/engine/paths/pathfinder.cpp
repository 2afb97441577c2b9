/*
 * Runs the grid's scan and the queue of seekers against a budget per frame. OnUpdate leaves the
 * queue alone while a scan is running, and AdvanceScan has to be called from elsewhere to finish
 * it. With no scan begun, requests are still answered, but with an error.
 */
#include "engine/paths/pathfinder.h"

#include "engine/engine.h"
#include "engine/paths/seeker.h"

namespace engine {
namespace {

/// Each is a fraction of a millisecond.
constexpr int NODES_SCANNED_PER_STEP = 400;
constexpr int NODES_SEARCHED_PER_FRAME = 1500;
constexpr std::size_t EXPECTED_SEEKERS = 128;

struct ActivePathfinder {
    Ref<Pathfinder> pathfinder;
};

} // namespace

ENGINE_REGISTER(Pathfinder)

Pathfinder* Pathfinder::Active() { return Global<ActivePathfinder>().pathfinder; }

void Pathfinder::RestoreGraph() {
    _graph = GridGraph(_grid);
    _isScanning = false;
}

void Pathfinder::BeginScan() {
    _graph.ClearNodes();
    _isScanning = true;
}

bool Pathfinder::AdvanceScan() {
    if (!_isScanning) return false;
    _isScanning = _graph.ScanNodes(NODES_SCANNED_PER_STEP);
    // Sizes the search memory now that the number of nodes is final.
    if (!_isScanning) _search.Reserve(_graph);
    return _isScanning;
}

void Pathfinder::OnEnable() {
    Global<ActivePathfinder>().pathfinder = this;
    _waiting.reserve(EXPECTED_SEEKERS);
}

void Pathfinder::OnUpdate() {
    // The budget is checked between searches, so the last one may overrun it. Paths that need no
    // search cost nothing.
    for (int budget = NODES_SEARCHED_PER_FRAME; budget > 0 && !_isScanning && !_waiting.empty();) {
        const Ref<Seeker> seeker = _waiting.front();
        // A request made this frame stays in front, holding back those behind it.
        if (seeker && seeker->_request.frame == Time::FrameCount()) return;
        // Removed before the callback runs, so that a callback which changes the queue cannot make
        // this erase the wrong entry.
        _waiting.erase(_waiting.begin());
        if (!seeker) continue;
        const Seeker::Request& request = seeker->_request;
        _search.Find(_graph, request.start, request.target, _maxSnapDistance, seeker->_path);
        budget -= _search.VisitedNodes();
        Guarded([&] { seeker->PathCompleted(seeker->_path); });
    }
}

} // namespace engine
