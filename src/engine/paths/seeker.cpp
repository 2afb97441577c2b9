#include "engine/paths/seeker.h"

#include "engine/engine.h"
#include "engine/paths/pathfinder.h"

namespace engine {
namespace {

constexpr std::size_t EXPECTED_POINTS = 32;

} // namespace

ENGINE_REGISTER(Seeker)

void Seeker::OnCreate() { _path.points.reserve(EXPECTED_POINTS); }

void Seeker::StartPath(Vector3 start, Vector3 target) {
    Pathfinder* pathfinder = Pathfinder::Active();
    if (!pathfinder) return Log::Error("A path was requested, but there is no Pathfinder");
    // A replacement keeps its place in the queue, so an agent that asks every frame is still answered.
    if (std::ranges::count(pathfinder->_waiting, this, &Ref<Seeker>::Get) == 0) {
        pathfinder->_waiting.push_back(this);
        _request.frame = Time::FrameCount();
    }
    _request.start = start;
    _request.target = target;
}

void Seeker::CancelPath() {
    if (Pathfinder* pathfinder = Pathfinder::Active()) {
        std::erase_if(pathfinder->_waiting, [this](const Seeker* seeker) { return seeker == this; });
    }
}

} // namespace engine
