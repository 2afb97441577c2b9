/*
 * Answers a path request in stages: snap both ends to nodes, bring them into one region, try the
 * straight line, and only then search. Search leaves its result in `_visits` as a chain of
 * `previous` nodes, which AddCorners reduces to the turns that are needed. Sharing a region
 * guarantees that the chain exists, so AddCorners must not run without that check and a finished
 * search.
 */
#include "engine/paths/path_search.h"

#include "engine/paths/grid_graph.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

constexpr int STRAIGHT_COST = 10;
constexpr int DIAGONAL_COST = 14;

// A fifth too high: the search visits far fewer nodes, and straightening wins back nearly all of the detour.
int EstimateCost(Vector2Int span) {
    const int x = std::abs(span.x);
    const int y = std::abs(span.y);
    // A span of 3 by 1 is two straight steps and a diagonal one, 34, raised to 40 in whole
    // numbers.
    return (STRAIGHT_COST * std::abs(x - y) + DIAGONAL_COST * std::min(x, y)) * 6 / 5;
}

/// Moves one of two nodes that cannot reach each other into the other's region, whichever has less far to go.
bool JoinRegions(const GridGraph& graph, Vector3 start, Vector3 target, float maxDistance, int& first, int& last) {
    if (graph.NodeAt(first).region == graph.NodeAt(last).region) return true;
    const auto otherFirst = graph.NearestNode(start, maxDistance, graph.NodeAt(last).region);
    // Narrows the second lookup, so it succeeds only if the target's end has less far to go. If
    // the start would snap 2 away, a node 1.5 from the target wins, while one at 3 is not found
    // and the start moves instead.
    if (otherFirst) maxDistance = Math::Distance(graph.NodeAt(*otherFirst).position, start);
    const auto otherLast = graph.NearestNode(target, maxDistance, graph.NodeAt(first).region);
    if (otherLast) {
        last = *otherLast;
    } else if (otherFirst) {
        first = *otherFirst;
    }
    return otherFirst || otherLast;
}

} // namespace

void PathSearch::Reserve(const GridGraph& graph) {
    _visits.resize(graph.NodeCount());
    _open.reserve(graph.NodeCount());
}

void PathSearch::Find(const GridGraph& graph, Vector3 start, Vector3 target, float maxSnapDistance, Path& path) {
    path.error = {};
    path.points.clear();
    _visitedNodes = 0;
    auto first = graph.NearestNode(start, maxSnapDistance);
    auto last = graph.NearestNode(target, maxSnapDistance);
    // Tested first, because an unscanned graph also yields no nodes and would be reported as
    // missing ground.
    if (!graph.IsScanned()) {
        path.error = "The path graph has not been scanned";
    } else if (!first) {
        path.error = "There is no walkable ground near the start of the path";
    } else if (!last) {
        path.error = "There is no walkable ground near the target of the path";
    } else if (!JoinRegions(graph, start, target, maxSnapDistance, *first, *last)) {
        path.error = "The target of the path cannot be reached";
    }
    if (path.HasError()) return;

    path.points.push_back(start);
    // Also true when both ends share a node, which leaves just the two exact points.
    if (!graph.IsLineClear(*first, *last)) {
        // Searching backwards leaves the nodes chained from the start to the target.
        Search(graph, *last, *first);
        AddCorners(graph, *first, *last, path.points);
    }
    const Vector3 lastGround = graph.NodeAt(*last).position;
    // A target far from its node is approached by way of walkable ground; a near one is joined
    // directly.
    if (Math::Distance(lastGround, target) > 2 * graph.NodeSize()) path.points.push_back(lastGround);
    path.points.push_back(target);
}

void PathSearch::Search(const GridGraph& graph, int from, int to) {
    // The standard heap keeps the largest element in front, so comparing the other way round puts
    // the lowest estimate there.
    const auto isWorse = [](const Candidate& a, const Candidate& b) { return a.estimate > b.estimate; };
    const Vector2Int goal = graph.CellOf(to);
    Reserve(graph);
    // The new search number makes every older visit count as unvisited, which spares clearing the
    // whole array.
    _visits[from] = {++_search, 0, from};
    _open.assign(1, {0, 0, from});
    while (!_open.empty() && _open.front().node != to) {
        std::ranges::pop_heap(_open, isWorse);
        const Candidate current = _open.back();
        _open.pop_back();
        // A cheaper way to a node adds a second candidate and leaves the old one in the heap; here
        // the old one is dropped.
        if (current.cost > _visits[current.node].cost) continue;
        // A visited node is never opened again, which an estimate that is too high would otherwise cause.
        _visits[current.node].cost = -1;
        ++_visitedNodes;

        const Vector2Int toGoal = goal - graph.CellOf(current.node);
        for (int step = 0; step < 8; ++step) {
            if (!(graph.NodeAt(current.node).links >> step & 1)) continue;
            const int next = graph.Neighbour(current.node, step);
            const int cost = current.cost + (step < 4 ? STRAIGHT_COST : DIAGONAL_COST);
            // Closed nodes hold a cost of -1, which is below any real cost, so they are passed
            // over here too.
            if (_visits[next].search == _search && _visits[next].cost <= cost) continue;
            _visits[next] = {_search, cost, current.node};
            _open.push_back({cost + EstimateCost(toGoal - GridGraph::STEPS[step]), cost, next});
            std::ranges::push_heap(_open, isWorse);
        }
    }
}

// Walks the chain and keeps a node only when the one after it cannot be reached straight from the
// last corner. If A sees C but not D in the chain A, B, C, D, then C becomes a corner. Neither end
// is added, as Find supplies the exact points.
void PathSearch::AddCorners(const GridGraph& graph, int first, int last, std::vector<Vector3>& points) const {
    int corner = first;
    for (int node = first; node != last; node = _visits[node].previous) {
        if (node == corner || graph.IsLineClear(corner, _visits[node].previous)) continue;
        corner = node;
        points.push_back(graph.NodeAt(corner).position);
    }
}

} // namespace engine
