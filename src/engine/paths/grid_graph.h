#pragma once

#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/scene/layers.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// Where a grid lies and what an agent can walk on.
struct GridSettings {
    Vector3 center{0};
    /// Euler degrees.
    Vector3 rotation{0};
    int width = 0;
    int depth = 0;
    float nodeSize = 0.5f;
    LayerMask groundMask = LayerMask::Everything();
    LayerMask obstacleMask = LayerMask::Everything();
    /// Ground is looked for this far above and below the grid's plane.
    float scanHeight = 1.5f;
    float agentRadius = 0.35f;
    float agentHeight = 1.7f;
    float maxClimb = 0.3f;
    float maxSlope = 45;

    ENGINE_RECORD(GridSettings, (center, rotation, width, depth, nodeSize, groundMask, obstacleMask, scanHeight,
                                 agentRadius, agentHeight, maxClimb, maxSlope))
};

/// A rectangle of nodes that knows, once scanned, where an agent can stand and step.
class GridGraph {
public:
    struct Node {
        Vector3 position{0};
        /// Nodes that can reach each other share a region; 0 is not walkable.
        int region = 0;
        /// Bit i is set when the neighbour at `STEPS[i]` can be walked to.
        std::uint8_t links = 0;
    };

    /// The four straight steps, then the four diagonal ones.
    static constexpr Vector2Int STEPS[8] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    static constexpr int ANY_REGION = -1;

    GridGraph() = default;
    explicit GridGraph(const GridSettings& settings);

    float NodeSize() const { return _settings.nodeSize; }
    int Width() const { return _settings.width; }
    int Depth() const { return _settings.depth; }
    Vector3 Center() const { return _settings.center; }
    Vector3 Rotation() const { return _settings.rotation; }
    /// Placing the grid discards its nodes.
    void SetCenter(Vector3 center);
    void SetRotation(Vector3 eulerDegrees);
    void SetDimensions(int width, int depth, float nodeSize);

    void ClearNodes();
    /// Tests up to `count` more nodes against the colliders; false once none is left.
    bool ScanNodes(int count);
    bool IsScanned() const { return _isScanned; }

    int NodeCount() const { return static_cast<int>(_nodes.size()); }
    const Node& NodeAt(int index) const { return _nodes[static_cast<std::size_t>(index)]; }
    Vector2Int CellOf(int index) const { return {index % Width(), index / Width()}; }
    int Neighbour(int index, int step) const { return index + IndexOf(STEPS[step]); }
    std::optional<int> NearestNode(Vector3 point, float maxDistance, int region = ANY_REGION) const;
    /// Whether an agent can walk straight from one node to the other.
    bool IsLineClear(int from, int to) const;

private:
    int IndexOf(Vector2Int cell) const { return cell.y * Width() + cell.x; }
    Node ScanNode(Vector2Int cell) const;
    bool CanStep(Vector2Int from, Vector2Int to) const;
    void LinkNodes();
    void LabelRegions();

    GridSettings _settings;
    Quaternion _orientation = Math::Identity;
    std::vector<Node> _nodes;
    bool _isScanned = false;
};

} // namespace engine
