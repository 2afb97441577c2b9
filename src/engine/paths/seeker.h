#pragma once

#include "engine/core/event.h"
#include "engine/paths/path_search.h"
#include "engine/scene/component.h"

namespace engine {

/// One agent's line to the Pathfinder.
class Seeker : public Component {
public:
    /// Raised on a later frame than the request. The next answer overwrites the path, so copy what is to be kept.
    Event<const Path&> PathCompleted;

    /// Replaces a request that has not been answered yet. Disabling the seeker drops it.
    void StartPath(Vector3 start, Vector3 target);
    void CancelPath();

private:
    friend class Pathfinder;

    struct Request {
        Vector3 start{0}, target{0};
        int64_t frame = 0;
    };

    void OnCreate() override;
    void OnDisable() override { CancelPath(); }

    Request _request;
    Path _path;

    ENGINE_COMPONENT(Seeker, (Component), ())
};

} // namespace engine
