/*
 * Samples the colliders into a grid of nodes and answers questions about walking on it. ScanNodes
 * fills the nodes in index order over several calls, and once all exist LinkNodes joins neighbours
 * and LabelRegions groups what is connected. The order matters: links compare the heights of
 * neighbouring nodes, and regions follow links. Any change of placement goes through ClearNodes,
 * after which the scan starts again from the first node.
 */
#include "engine/paths/grid_graph.h"

#include "engine/physics/physics.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr int MAX_NODES_PER_SIDE = 1024;
// Marks a walkable node before labelling. It must differ from 0, which means not walkable, and
// from the real labels, which count up from 1.
constexpr int UNLABELLED_REGION = -1;

} // namespace

// Goes through the setters, so that the sizes are clamped and the orientation is worked out from
// the angles.
GridGraph::GridGraph(const GridSettings& settings) : _settings(settings) {
    SetRotation(settings.rotation);
    SetDimensions(settings.width, settings.depth, settings.nodeSize);
}

void GridGraph::SetCenter(Vector3 center) {
    _settings.center = center;
    ClearNodes();
}

void GridGraph::SetRotation(Vector3 eulerDegrees) {
    _settings.rotation = eulerDegrees;
    _orientation = Math::Euler(eulerDegrees);
    ClearNodes();
}

void GridGraph::SetDimensions(int width, int depth, float nodeSize) {
    _settings.width = Math::Clamp(width, 0, MAX_NODES_PER_SIDE);
    _settings.depth = Math::Clamp(depth, 0, MAX_NODES_PER_SIDE);
    _settings.nodeSize = Math::Max(nodeSize, 0.01f);
    ClearNodes();
}

void GridGraph::ClearNodes() {
    _nodes.clear();
    _isScanned = false;
}

// The batch that adds the last node still answers true; linking and labelling take the next call.
// With 1000 nodes and a count of 400, three calls answer true and the fourth finishes and answers
// false.
bool GridGraph::ScanNodes(int count) {
    if (_isScanned) return false;
    const int total = Width() * Depth();
    _nodes.reserve(total);
    if (NodeCount() < total) {
        for (int left = count; left > 0 && NodeCount() < total; --left) _nodes.push_back(ScanNode(CellOf(NodeCount())));
        return true;
    }
    LinkNodes();
    LabelRegions();
    _isScanned = true;
    return false;
}

GridGraph::Node GridGraph::ScanNode(Vector2Int cell) const {
    // Centres the grid: with a width of 4 and nodes of 0.5, the cells lie at -0.75, -0.25, 0.25
    // and 0.75.
    const Vector2 offset = (Vector2(cell) - Vector2(Width() - 1, Depth() - 1) * 0.5f) * NodeSize();
    const Vector3 onPlane = Center() + _orientation * Vector3{offset.x, 0, offset.y};
    // The ray falls along the world's vertical even when the grid is tilted.
    const Ray down{onPlane + Math::Up * _settings.scanHeight, Math::Down};
    const auto ground = Physics::Raycast(down, 2 * _settings.scanHeight, _settings.groundMask, EQueryTriggers::Ignore);
    if (!ground || Math::Angle(ground->normal, Math::Up) > _settings.maxSlope) return {onPlane};

    const float radius = _settings.agentRadius;
    // Sweeps a sphere through the body's height, leaving out what can be climbed. With a radius of
    // 0.35, height of 1.7 and climb of 0.3, its centre starts 0.65 above the ground and travels
    // 0.7, so it covers 0.3 to 1.7.
    const Ray body{ground->point + Math::Up * (_settings.maxClimb + radius), Math::Up};
    const float length = Math::Max(_settings.agentHeight - _settings.maxClimb - 2 * radius, 0);
    if (Physics::SphereCast(body, radius, length, _settings.obstacleMask, EQueryTriggers::Ignore)) return {onPlane};
    return {ground->point, UNLABELLED_REGION};
}

bool GridGraph::CanStep(Vector2Int from, Vector2Int to) const {
    // Must come before the lookup: an x beyond the edge would otherwise land in a neighbouring
    // row.
    if (to.x < 0 || to.y < 0 || to.x >= Width() || to.y >= Depth()) return false;
    const Node& target = NodeAt(IndexOf(to));
    return target.region != 0 && std::abs(target.position.y - NodeAt(IndexOf(from)).position.y) <= _settings.maxClimb;
}

void GridGraph::LinkNodes() {
    for (int index = 0; index < NodeCount(); ++index) {
        if (_nodes[index].region == 0) continue;
        const Vector2Int cell = CellOf(index);
        for (int step = 0; step < 8; ++step) {
            const Vector2Int to = cell + STEPS[step];
            // A diagonal step needs both cells beside it to be steppable from either end, so that
            // agents do not cut corners. The test reads the same in both directions, so links
            // always come in pairs.
            const auto canPass = [&](Vector2Int corner) { return CanStep(cell, corner) && CanStep(to, corner); };
            if (CanStep(cell, to) && (step < 4 || (canPass({to.x, cell.y}) && canPass({cell.x, to.y})))) {
                _nodes[index].links |= static_cast<std::uint8_t>(1 << step);
            }
        }
    }
}

void GridGraph::LabelRegions() {
    // Kept from scan to scan, since graphs are scanned while zombies walk.
    thread_local std::vector<int> open;
    open.clear();
    int region = 0;
    for (int seed = 0; seed < NodeCount(); ++seed) {
        if (_nodes[seed].region != UNLABELLED_REGION) continue;
        // Labelled when pushed, not when popped, so that no node enters the list twice.
        _nodes[seed].region = ++region;
        open.push_back(seed);
        while (!open.empty()) {
            const int index = open.back();
            open.pop_back();
            // Straight steps are enough, because a diagonal link exists only where straight links
            // lead around the same corner.
            for (int step = 0; step < 4; ++step) {
                const int next = Neighbour(index, step);
                if (!(_nodes[index].links >> step & 1) || _nodes[next].region != UNLABELLED_REGION) continue;
                _nodes[next].region = region;
                open.push_back(next);
            }
        }
    }
}

std::optional<int> GridGraph::NearestNode(Vector3 point, float maxDistance, int region) const {
    // An empty grid has no cell to clamp to, and a point that is not finite has no cell at all.
    if (!_isScanned || _nodes.empty() || !Math::IsFinite(point)) return std::nullopt;
    const Vector3 local = Math::Inverse(_orientation) * (point - Center()) / NodeSize();
    // The cell under the point, or the closest edge cell when the point lies outside the grid.
    const Vector2Int middle{Math::Clamp(Math::FloorToInt(local.x + Width() * 0.5), 0, Width() - 1),
                            Math::Clamp(Math::FloorToInt(local.z + Depth() * 0.5), 0, Depth() - 1)};
    std::optional<int> nearest;
    float best = maxDistance;
    const auto consider = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= Width() || y >= Depth()) return;
        const Node& node = NodeAt(IndexOf({x, y}));
        if (node.region == 0 || (region != ANY_REGION && node.region != region)) return;
        // Strictly nearer, so a node exactly at `maxDistance` does not count, and the ring corners
        // that are visited twice do no harm.
        if (const float distance = Math::Distance(node.position, point); distance < best) {
            best = distance;
            nearest = IndexOf({x, y});
        }
    };
    const int lastRing = Math::Max(Width(), Depth());
    // Nodes of a ring lie at least (ring - 0.5) node sizes away in the grid's plane. With nodes of
    // 0.5 and a best of 0.6, ring 1 is searched (0.25) but ring 2 is not (0.75).
    for (int ring = 0; ring < lastRing && (static_cast<float>(ring) - 0.5f) * NodeSize() < best; ++ring) {
        for (int along = -ring; along <= ring; ++along) {
            consider(middle.x + along, middle.y - ring);
            consider(middle.x + along, middle.y + ring);
            consider(middle.x - ring, middle.y + along);
            consider(middle.x + ring, middle.y + along);
        }
    }
    return nearest;
}

bool GridGraph::IsLineClear(int from, int to) const {
    const Vector2Int span = CellOf(to) - CellOf(from);
    const Vector2Int length{std::abs(span.x), std::abs(span.y)};
    const int stepX = span.x > 0 ? 0 : 2;
    const int stepY = span.y > 0 ? 1 : 3;
    // Visits every cell that the line touches: `lead` says which kind of cell border it crosses next.
    int lead = length.x - length.y;
    // Takes only straight steps, checking the link before each move, which also keeps the index
    // inside the grid. For a span of 2 by 1, `lead` runs 1, -1, 3, so the steps are x, y, x. When
    // it is 0 the line meets a corner, and the y step goes first.
    for (int index = from; index != to;) {
        const int step = lead > 0 || length.y == 0 ? stepX : stepY;
        if (!(NodeAt(index).links >> step & 1)) return false;
        lead += step == stepX ? -2 * length.y : 2 * length.x;
        index = Neighbour(index, step);
    }
    return true;
}

} // namespace engine
