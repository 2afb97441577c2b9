/*
 * Joins a glTF mesh's primitives into one MeshData with common vertex lists and one section of
 * indices each. A PrimitiveReader per primitive appends its vertices after those already there and
 * shifts its indices to match. Lists that a primitive lacks are padded with neutral values, or
 * stay empty if no primitive has supplied them, so that an entry's place is its vertex's number.
 * Positions, normals and morph offsets are mirrored on the way, and the triangles are turned
 * around accordingly.
 */
#include "engine/render/gltf/gltf_mesh.h"

#include "engine/render/gltf/gltf_accessor.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <numeric>

namespace engine::gltf {
namespace {

using Attributes = std::map<std::string, int>;

/// Appends one primitive to a mesh.
class PrimitiveReader {
public:
    // Takes the vertex count before anything is appended; that is where this primitive's vertices
    // begin.
    PrimitiveReader(const tinygltf::Model& file, const tinygltf::Primitive& primitive, MeshData& mesh)
        : _file(file), _primitive(primitive), _mesh(mesh), _first(mesh.positions.size()) {}

    // Positions go first, as they set the count that the other lists are checked against.
    // Triangles precede normals, which may have to be computed from them.
    void Read() {
        ReadPositions();
        ReadTriangles();
        ReadNormals();
        ReadColors();
        ReadUvs();
        ReadSkin();
        ReadBlendShapes();
    }

private:
    /// Empty when the primitive lacks it.
    template <class Vector>
    std::vector<Vector> Attribute(const Attributes& attributes, const char* name) const {
        const auto found = attributes.find(name);
        if (found == attributes.end()) return {};
        auto values = ReadVectors<Vector>(_file, found->second);
        // The count is still 0 while the positions themselves are read. Afterwards a list must
        // have one entry per vertex.
        if (_count != 0 && values.size() != _count) throw std::runtime_error(std::string(name) + " has a wrong length");
        return values;
    }

    void ReadPositions() {
        const auto positions = Attribute<Vector3>(_primitive.attributes, "POSITION");
        if (positions.empty()) throw std::runtime_error("a primitive has no positions");
        _count = positions.size();
        for (const Vector3& position : positions) _mesh.positions.push_back(Mirrored(position));
    }

    void ReadTriangles() {
        // Without an index list the vertices are used in order, 0, 1, 2 and so on.
        std::vector<std::uint32_t> indices(_count);
        std::iota(indices.begin(), indices.end(), 0);
        if (_primitive.indices >= 0) indices = ReadIndices(_file, _primitive.indices);
        if (_primitive.mode != TINYGLTF_MODE_TRIANGLES || indices.size() % 3 != 0) {
            throw std::runtime_error("a primitive is not a list of triangles");
        }
        // The list is not empty here: there is at least one position, and ReadIndices refuses a
        // count of 0. Indices are checked before the shift, against this primitive's vertices
        // alone.
        if (std::ranges::max(indices) >= _count) throw std::runtime_error("an index names a missing vertex");

        _mesh.sections.push_back({std::uint32_t(_mesh.indices.size()), std::uint32_t(indices.size())});
        for (size_t i = 0; i < indices.size(); i += 3) {
            // Mirroring reverses the winding, so two corners of each triangle change places. With
            // 10 vertices before it, triangle 0, 1, 2 is stored as 10, 12, 11.
            for (const size_t corner : {i, i + 2, i + 1}) _mesh.indices.push_back(_first + indices[corner]);
        }
    }

    void ReadNormals() {
        const auto normals = Attribute<Vector3>(_primitive.attributes, "NORMAL");
        for (const Vector3& normal : normals) _mesh.normals.push_back(Mirrored(normal));
        // Gives missing normals a zero to which AddFaceNormals can add.
        _mesh.normals.resize(_first + _count, Math::Zero);
        if (normals.empty()) AddFaceNormals();
        for (Vector3& normal : std::span(_mesh.normals).subspan(_first)) {
            // Opposite faces can cancel out and a vertex may belong to no face; such a zero normal
            // becomes Up instead of being divided by 0.
            normal = Math::SqrLength(normal) > 0 ? normal / Math::Length(normal) : Math::Up;
        }
    }

    // Sums the normals of the faces around each vertex. The cross product is as long as twice the
    // triangle's area, so larger faces count for more. Starting at the last section keeps it to
    // this primitive.
    void AddFaceNormals() {
        for (size_t i = _mesh.sections.back().first; i < _mesh.indices.size(); i += 3) {
            const auto corners = std::span(_mesh.indices).subspan(i, 3);
            const Vector3 origin = _mesh.positions[corners[0]];
            const Vector3 face =
                Math::Cross(_mesh.positions[corners[1]] - origin, _mesh.positions[corners[2]] - origin);
            for (const std::uint32_t corner : corners) _mesh.normals[corner] += face;
        }
    }

    void ReadColors() {
        // Rounds to the nearest of 65536 steps: 0.5 becomes 32768, and values outside 0 to 1 are
        // clamped.
        const auto pack = [](float value) { return static_cast<std::uint16_t>(Math::Clamp01(value) * 65535 + 0.5f); };
        for (const Vector4& color : Attribute<Vector4>(_primitive.attributes, "COLOR_0")) {
            _mesh.colors.push_back({pack(color.x), pack(color.y), pack(color.z), pack(color.w)});
        }
        _mesh.colors.resize(_first + _count, MeshData::WHITE);
    }

    void ReadUvs() {
        const auto uvs = Attribute<Vector2>(_primitive.attributes, "TEXCOORD_0");
        // The list stays empty until a primitive has coordinates. If the first has 4 vertices
        // without them and the second 3 with them, the list grows to 7 and its first four are
        // zero.
        if (uvs.empty() && _mesh.uvs.empty()) return;
        _mesh.uvs.resize(_first + _count, Vector2(0));
        std::ranges::copy(uvs, _mesh.uvs.begin() + _first);
    }

    void ReadSkin() {
        const auto joints = Attribute<Vector4>(_primitive.attributes, "JOINTS_0");
        const auto weights = Attribute<Vector4>(_primitive.attributes, "WEIGHTS_0");
        if (joints.size() != weights.size()) throw std::runtime_error("joints and weights do not match");
        for (size_t vertex = 0; vertex < joints.size(); ++vertex) AddInfluences(joints[vertex], weights[vertex]);
        // Joints are not padded as the other lists are, so a mix of skinned and unskinned
        // primitives shows as a difference in length, in whichever order they come.
        if (!_mesh.joints.empty() && _mesh.joints.size() != _mesh.positions.size()) {
            throw std::runtime_error("only part of a mesh is skinned");
        }
    }

    // Stores a vertex's joints by falling weight, with the weights scaled to a sum of 1. Weights
    // 0, 0.6, 0.2, 0 for joints 9, 4, 7, 9 become 0.75, 0.25, 0, 0 for joints 4, 7, 4, 4.
    void AddInfluences(Vector4 joints, Vector4 weights) {
        std::array order{0, 1, 2, 3};
        std::ranges::sort(order, [&](int a, int b) { return weights[a] > weights[b]; });
        const float total = weights.x + weights.y + weights.z + weights.w;
        if (total <= 0 || weights[order[3]] < 0) throw std::runtime_error("a vertex has no usable skin weights");

        auto& sortedJoints = _mesh.joints.emplace_back();
        auto& sortedWeights = _mesh.weights.emplace_back();
        for (int rank = 0; rank < 4; ++rank) {
            // A weight of 0 takes the strongest joint instead of its own, whose number may be
            // meaningless and would otherwise be checked and stored.
            const float joint = joints[order[weights[order[rank]] > 0 ? rank : 0]];
            if (joint < 0 || joint >= MeshData::MAX_JOINTS) throw std::runtime_error("a skin has too many joints");
            sortedJoints[rank] = static_cast<std::uint8_t>(joint);
            sortedWeights[rank] = weights[order[rank]] / total;
        }
    }

    void ReadBlendShapes() {
        // The first primitive decides the number of shapes, and the others must have as many. Only
        // for it is _first 0, since each primitive adds at least one vertex.
        if (_first == 0) _mesh.blendShapes.resize(_primitive.targets.size());
        if (_mesh.blendShapes.size() != _primitive.targets.size()) throw std::runtime_error("morph targets differ");
        for (size_t shape = 0; shape < _mesh.blendShapes.size(); ++shape) {
            auto& offsets = _mesh.blendShapes[shape];
            for (const Vector3& offset : Attribute<Vector3>(_primitive.targets[shape], "POSITION")) {
                offsets.push_back(Mirrored(offset));
            }
            // A shape that does not move this primitive gets zero offsets, which keeps its list as
            // long as the positions.
            offsets.resize(_first + _count, Math::Zero);
        }
    }

    const tinygltf::Model& _file;
    const tinygltf::Primitive& _primitive;
    MeshData& _mesh;
    size_t _first;
    // Vertices of this primitive; 0 until ReadPositions has run.
    size_t _count = 0;
};

} // namespace

MeshData ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& mesh) {
    if (mesh.primitives.empty()) throw std::runtime_error("mesh '" + mesh.name + "' is empty");
    MeshData data;
    // Each reader must finish before the next is made, as the next takes its first vertex from the
    // mesh as it then stands.
    for (const auto& primitive : mesh.primitives) PrimitiveReader(file, primitive, data).Read();
    return data;
}

} // namespace engine::gltf
