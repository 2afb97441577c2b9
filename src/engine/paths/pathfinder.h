#pragma once

#include "engine/paths/grid_graph.h"
#include "engine/paths/path_search.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

class Seeker;

/// Owns the grid, and answers the requests of all seekers a few each frame. The latest one enabled serves.
class Pathfinder : public Component {
public:
    static Pathfinder* Active();

    GridGraph& Graph() { return _graph; }
    /// Puts the grid back as it was authored, unscanned. A scan in progress ends.
    void RestoreGraph();

    /// A scan is begun, then advanced once a frame until that answers false. Requests wait for it.
    void BeginScan();
    bool AdvanceScan();

private:
    friend class Seeker;

    void OnCreate() override { RestoreGraph(); }
    void OnEnable() override;
    void OnUpdate() override;

    GridSettings _grid;
    /// How far from walkable ground the ends of a path may lie.
    float _maxSnapDistance = 5;

    GridGraph _graph;
    bool _isScanning = false;
    PathSearch _search;
    /// In the order of their requests.
    std::vector<Ref<Seeker>> _waiting;

    ENGINE_COMPONENT(Pathfinder, (Component), (_grid, _maxSnapDistance))
};

} // namespace engine
