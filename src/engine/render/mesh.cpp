/*
 * Holds a mesh's arrays and puts them on the driver when they are first drawn. The constructor
 * works out the bounds and, for a skinned mesh, the box that each joint moves. Bind uploads if
 * there is no vertex array yet, then points the two morph attributes at the blend shapes asked
 * for. Upload may drop the arrays afterwards, leaving only the sections, so such a mesh cannot be
 * uploaded a second time from its own data.
 */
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

/// The elements of one vertex attribute.
struct Attribute {
    unsigned location;
    int width;
    GLenum type;
    // Only a view of the mesh's array, which must stay unchanged until Upload has copied from it.
    std::span<const std::byte> bytes;
    size_t size;
};

template <class Element>
void Add(std::vector<Attribute>& attributes, size_t vertexCount, unsigned location, int width, GLenum type,
         const std::vector<Element>& elements) {
    // An array that is missing or does not have one element for each vertex is left out of the
    // layout.
    if (elements.empty() || elements.size() != vertexCount) return;
    attributes.push_back({location, width, type, std::as_bytes(std::span(elements)), sizeof(Element)});
}

// One unit wide and high around the origin, with v running downwards: the lower left corner has uv
// (0, 1).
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
    // Splits at the first '#': "hero.glb#Body" loads the model "hero.glb" and looks for its node
    // "Body". The new mesh gets its own copy of the data.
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
        // Each shape counts at full weight, so the bounds also hold the vertices where a shape
        // moves them.
        for (const auto& shape : _data.blendShapes) extent.Add(_data.positions[vertex] + shape[vertex]);
    }
    _bounds = extent.ToBounds();
    if (!_bindPoses.empty()) FindInfluences();
}

// Gathers, for each joint, the extent of the vertices that name it, with their blend shapes, and
// takes it through the bind pose into the joint's own space.
void Mesh::FindInfluences() {
    std::vector<Extent> extents(_bindPoses.size());
    for (size_t vertex = 0; vertex < _data.joints.size(); ++vertex) {
        // One vertex with a third weight above zero is enough to mark the whole mesh.
        _needsFourBones |= _data.weights[vertex].z > 0;
        for (const size_t joint : _data.joints[vertex]) {
            // Checked before the joint is used as an index, since damaged content could name any
            // number.
            if (joint >= extents.size()) throw std::runtime_error("a vertex names a joint that its skin lacks");
            extents[joint].Add(_data.positions[vertex]);
            for (const auto& shape : _data.blendShapes) extents[joint].Add(_data.positions[vertex] + shape[vertex]);
        }
    }
    for (size_t joint = 0; joint < extents.size(); ++joint) {
        // A joint that no vertex names has no box and gets no influence.
        if (extents[joint].IsEmpty()) continue;
        _influences.push_back({static_cast<int>(joint), extents[joint].ToBounds().Transformed(_bindPoses[joint])});
    }
}

void Mesh::Bind(std::array<int, 2> blendShapes) const {
    if (!_array) Upload();
    BoundState::BindVertexArray(_array.Name());
    if (_data.blendShapes.empty()) return;

    // With 100 vertices a shape takes 1200 bytes, so shape 3 starts 3600 bytes into the shapes.
    // Both indices must be below the number of shapes, as they are not checked here.
    const size_t shapeSize = _data.positions.size() * sizeof(Vector3);
    // An attribute takes its data from the buffer bound at that moment, so each buffer is bound
    // just before its attribute is set.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    EnableAttribute(VertexAttribute::FirstMorph, 3, GL_FLOAT, 0, _blendShapesOffset + blendShapes[0] * shapeSize);
    glBindBuffer(GL_ARRAY_BUFFER, _secondShapes.Name());
    EnableAttribute(VertexAttribute::FirstMorph + 1, 3, GL_FLOAT, 0, blendShapes[1] * shapeSize);
}

void Mesh::Upload() const {
    _array = GpuHandle(GpuHandle::Kind::VertexArray);
    _vertices = GpuHandle(GpuHandle::Kind::Buffer);
    _indices = GpuHandle(GpuHandle::Kind::Buffer);
    // Bound before anything else, because the vertex array records the attributes and the index
    // buffer set from here on.
    BoundState::BindNewVertexArray(_array.Name());
    BoundState::NoteMeshUpload();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());

    // Interleaved, so that every mesh with the same attributes hands the driver the same layout, whatever its size: a
    // driver may build its vertex stage again for each layout.
    const size_t vertexCount = _data.positions.size();
    std::vector<Attribute> attributes;
    Add(attributes, vertexCount, VertexAttribute::Position, 3, GL_FLOAT, _data.positions);
    Add(attributes, vertexCount, VertexAttribute::Normal, 3, GL_FLOAT, _data.normals);
    Add(attributes, vertexCount, VertexAttribute::Color, 4, GL_UNSIGNED_SHORT, _data.colors);
    Add(attributes, vertexCount, VertexAttribute::Uv, 2, GL_FLOAT, _data.uvs);
    Add(attributes, vertexCount, VertexAttribute::Joints, 4, GL_UNSIGNED_BYTE, _data.joints);
    Add(attributes, vertexCount, VertexAttribute::Weights, 4, GL_FLOAT, _data.weights);
    size_t stride = 0;
    for (const Attribute& attribute : attributes) stride += attribute.size;
    std::vector<std::byte> bytes(stride * vertexCount);
    size_t offset = 0;
    for (const Attribute& attribute : attributes) {
        EnableAttribute(attribute.location, attribute.width, attribute.type, static_cast<int>(stride), offset);
        // With a position and a normal of 12 bytes each the stride is 24, and the normal of vertex
        // 2 lands at byte 2 * 24 + 12 = 60.
        for (size_t vertex = 0; vertex < vertexCount; ++vertex) {
            std::ranges::copy(attribute.bytes.subspan(vertex * attribute.size, attribute.size),
                              bytes.begin() + static_cast<std::ptrdiff_t>(vertex * stride + offset));
        }
        offset += attribute.size;
    }
    // The shapes follow the interleaved part, one whole shape after another, so that Bind can
    // reach any of them by its offset alone.
    _blendShapesOffset = bytes.size();
    for (const auto& shape : _data.blendShapes) Append(bytes, shape);
    glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), GL_STATIC_DRAW);
    if (!_data.blendShapes.empty()) {
        // The second shape drawn comes from a buffer of its own: a driver may read two attributes of one buffer that
        // lie near each other, such as a shape drawn twice, as one, and build its vertex stage again for that.
        _secondShapes = GpuHandle(GpuHandle::Kind::Buffer);
        glBindBuffer(GL_ARRAY_BUFFER, _secondShapes.Name());
        // Holds the shapes alone, which is why Bind adds no _blendShapesOffset for the second one.
        const auto shapes = std::span(bytes).subspan(_blendShapesOffset);
        glBufferData(GL_ARRAY_BUFFER, shapes.size(), shapes.data(), GL_STATIC_DRAW);
    }

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_data.indices).size_bytes(), _data.indices.data(), GL_STATIC_DRAW);
    _wasUploaded = true;
    // The driver has its own copy by now. A mesh with blend shapes keeps its arrays, because Bind
    // still needs the vertex count and the shapes; any other keeps just the sections.
    if (_isOnlyOnDriver && _data.blendShapes.empty()) {
        MeshData sectionsOnly;
        sectionsOnly.sections = std::move(_data.sections);
        _data = std::move(sectionsOnly);
    }
}

} // namespace engine
