#include "engine/render/mesh.h"

#include "engine/render/extent.h"
#include "engine/render/gl/bound_state.h"
#include "engine/render/gl/device.h"
#include "engine/render/model.h"

#include <stdexcept>

namespace engine {
namespace {

template <class Element>
void Append(std::vector<std::byte>& bytes, const std::vector<Element>& elements) {
    const auto added = std::as_bytes(std::span(elements));
    bytes.insert(bytes.end(), added.begin(), added.end());
}

MeshData Quad() {
    return {.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
            .normals = std::vector(4, Math::Back),
            .colors = std::vector(4, MeshData::WHITE),
            .uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}},
            .indices = {0, 1, 2, 0, 2, 3},
            .sections = {{0, 6}}};
}

} // namespace

std::unique_ptr<Mesh> Mesh::Load(const std::string& path) {
    if (path == "Quad") return std::make_unique<Mesh>(Quad());
    const size_t hash = path.find('#');
    Require(hash != path.npos, "a mesh is named by its model, a '#' and its node");
    const Model::Node* node = Assets::Load<Model>(path.substr(0, hash)).FindNode(path.substr(hash + 1));
    Require(node && node->mesh, "the model has no such mesh");
    return std::make_unique<Mesh>(node->mesh->_data, node->mesh->_bindPoses);
}

Mesh::Mesh(MeshData data, std::vector<Matrix4> bindPoses) : _data(std::move(data)), _bindPoses(std::move(bindPoses)) {
    Extent extent;
    for (size_t vertex = 0; vertex < _data.positions.size(); ++vertex) {
        extent.Add(_data.positions[vertex]);
        for (const auto& shape : _data.blendShapes) extent.Add(_data.positions[vertex] + shape[vertex]);
    }
    _bounds = extent.ToBounds();
    if (!_bindPoses.empty()) FindInfluences();
}

void Mesh::FindInfluences() {
    std::vector<Extent> extents(_bindPoses.size());
    for (size_t vertex = 0; vertex < _data.joints.size(); ++vertex) {
        _needsFourBones |= _data.weights[vertex].z > 0;
        for (const size_t joint : _data.joints[vertex]) {
            if (joint >= extents.size()) throw std::runtime_error("a vertex names a joint that its skin lacks");
            extents[joint].Add(_data.positions[vertex]);
            for (const auto& shape : _data.blendShapes) extents[joint].Add(_data.positions[vertex] + shape[vertex]);
        }
    }
    for (size_t joint = 0; joint < extents.size(); ++joint) {
        if (extents[joint].IsEmpty()) continue;
        _influences.push_back({static_cast<int>(joint), extents[joint].ToBounds().Transformed(_bindPoses[joint])});
    }
}

void Mesh::Bind(std::array<int, 2> blendShapes) const {
    if (!_array) Upload();
    BoundState::BindVertexArray(_array.Name());
    if (_data.blendShapes.empty()) return;

    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    const size_t shapeSize = _data.positions.size() * sizeof(Vector3);
    for (unsigned slot = 0; slot < blendShapes.size(); ++slot) {
        const size_t offset = _blendShapesOffset + blendShapes[slot] * shapeSize;
        EnableAttribute(VertexAttribute::FirstMorph + slot, 3, GL_FLOAT, 0, offset);
    }
}

void Mesh::Upload() const {
    _array = GpuHandle(GpuHandle::Kind::VertexArray);
    _vertices = GpuHandle(GpuHandle::Kind::Buffer);
    _indices = GpuHandle(GpuHandle::Kind::Buffer);
    BoundState::BindNewVertexArray(_array.Name());
    BoundState::NoteMeshUpload();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());

    std::vector<std::byte> bytes;
    const auto add = [&bytes](unsigned attribute, int width, GLenum type, const auto& elements) {
        if (!elements.empty()) EnableAttribute(attribute, width, type, 0, bytes.size());
        Append(bytes, elements);
    };
    add(VertexAttribute::Position, 3, GL_FLOAT, _data.positions);
    add(VertexAttribute::Normal, 3, GL_FLOAT, _data.normals);
    add(VertexAttribute::Color, 4, GL_UNSIGNED_SHORT, _data.colors);
    add(VertexAttribute::Uv, 2, GL_FLOAT, _data.uvs);
    add(VertexAttribute::Joints, 4, GL_UNSIGNED_BYTE, _data.joints);
    add(VertexAttribute::Weights, 4, GL_FLOAT, _data.weights);
    _blendShapesOffset = bytes.size();
    for (const auto& shape : _data.blendShapes) Append(bytes, shape);
    glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), GL_STATIC_DRAW);

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_data.indices).size_bytes(), _data.indices.data(), GL_STATIC_DRAW);
    _wasUploaded = true;
    if (_isOnlyOnDriver && _data.blendShapes.empty()) {
        MeshData sectionsOnly;
        sectionsOnly.sections = std::move(_data.sections);
        _data = std::move(sectionsOnly);
    }
}

} // namespace engine
