#pragma once

#include "engine/assets/assets.h"
#include "engine/render/gl/gpu_handle.h"
#include "engine/render/mesh_data.h"

#include <span>

namespace engine {

class JoinedMesh;

/// Triangles that never change. They reach the graphics driver when they are first drawn.
class Mesh : public Asset {
public:
    /// A joint that moves some of the vertices, with the box round those in the joint's own space.
    struct Influence {
        int joint = 0;
        Bounds bounds;
    };

    /// Where its triangles lie among those of the other meshes of its skin.
    struct PlaceInWhole {
        const JoinedMesh* whole = nullptr;
        IndexRange indices;
    };

    /// Content names a mesh by its model and node: "models/arms/bare.glb#LeftArm". "Quad" is a square metre in the
    /// xy plane, seen when looking along z.
    static std::unique_ptr<Mesh> Load(const std::string& path);

    /// `bindPoses` take the mesh into each joint's space. Throws when a vertex names a joint that has none.
    explicit Mesh(MeshData data, std::vector<Matrix4> bindPoses = {});

    const MeshData& Data() const { return _data; }
    const Bounds& LocalBounds() const { return _bounds; }
    std::span<const Matrix4> BindPoses() const { return _bindPoses; }
    /// Ordered by joint; empty when the mesh is rigid.
    std::span<const Influence> Influences() const { return _influences; }
    bool NeedsFourBones() const { return _needsFourBones; }
    const PlaceInWhole& Place() const { return _placeInWhole; }

    /// For the renderer: makes this the source of vertices, with two of its blend shapes.
    void Bind(std::array<int, 2> blendShapes = {}) const;

    /// For a mesh made from others at run time: once the driver has its vertices, only their sections stay here, and
    /// IsLost tells when the driver has lost them too, so that its maker makes it again.
    void KeepOnlyOnDriver() { _isOnlyOnDriver = true; }
    bool IsLost() const { return _isOnlyOnDriver && _wasUploaded && !_array; }

private:
    friend class JoinedMesh;

    void FindInfluences();
    void Upload() const;

    /// Emptied but for its sections when the driver takes the vertices of a mesh kept only there.
    mutable MeshData _data;
    std::vector<Matrix4> _bindPoses;
    std::vector<Influence> _influences;
    Bounds _bounds;
    PlaceInWhole _placeInWhole;
    bool _needsFourBones = false;
    bool _isOnlyOnDriver = false;
    mutable bool _wasUploaded = false;

    mutable GpuHandle _array;
    mutable GpuHandle _vertices;
    mutable GpuHandle _indices;
    mutable GpuHandle _secondShapes;
    mutable size_t _blendShapesOffset = 0;
};

} // namespace engine
