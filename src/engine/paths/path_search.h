#pragma once

#include "engine/core/math.h"

#include <string_view>
#include <vector>

namespace engine {

class GridGraph;

/// The answer to a path request: an error text, or at least two points from the exact start to the exact target.
struct Path {
    std::string_view error;
    std::vector<Vector3> points;

    bool HasError() const { return !error.empty(); }
};

/// A* over a grid, straightened afterwards. It keeps its working memory from one search to the next.
class PathSearch {
public:
    /// Makes room beforehand, so that no search on this grid allocates.
    void Reserve(const GridGraph& graph);
    /// The ends may lie up to `maxSnapDistance` from walkable ground.
    void Find(const GridGraph& graph, Vector3 start, Vector3 target, float maxSnapDistance, Path& path);
    /// The work done by the last search.
    int VisitedNodes() const { return _visitedNodes; }

private:
    struct Visit {
        unsigned search = 0;
        int cost = 0;
        int previous = 0;
    };
    struct Candidate {
        int estimate = 0;
        int cost = 0;
        int node = 0;
    };

    void Search(const GridGraph& graph, int from, int to);
    void AddCorners(const GridGraph& graph, int first, int last, std::vector<Vector3>& points) const;

    std::vector<Visit> _visits;
    std::vector<Candidate> _open;
    unsigned _search = 0;
    int _visitedNodes = 0;
};

} // namespace engine
