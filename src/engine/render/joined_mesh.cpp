/*
 * Gives each part its range of indices as it is added, and builds the joined mesh only when Whole
 * is called. Parts are added before that, since Whole keeps its result until the driver loses it.
 */
#include "engine/render/joined_mesh.h"

namespace engine {
namespace {

template <class Element>
void Append(std::vector<Element>& to, const std::vector<Element>& added) {
    to.insert(to.end(), added.begin(), added.end());
}

} // namespace

bool JoinedMesh::Accepts(const Mesh& part) {
    return !part.Influences().empty() && part.Data().sections.size() == 1 && part.Data().blendShapes.empty();
}

void JoinedMesh::Add(Mesh& part) {
    // Parts of 300 and 120 indices get the ranges {0, 300} and {300, 120}. The part also keeps a
    // pointer to this object, which must therefore stay where it is.
    part._placeInWhole = {this, {_indexCount, part.Data().sections.front().count}};
    _indexCount += part._placeInWhole.indices.count;
    _parts.push_back(&part);
}

// The parts hold every vertex already, so the whole lives on the driver alone and is gathered again if it is lost.
const Mesh& JoinedMesh::Whole() const {
    if (_whole && !_whole->IsLost()) return *_whole;
    MeshData whole;
    for (const Mesh* part : _parts) {
        const MeshData& data = part->Data();
        const auto first = static_cast<std::uint32_t>(whole.positions.size());
        // Indices move up by the vertices gathered before them: after a part of 100 vertices,
        // index 5 becomes 105.
        for (const std::uint32_t index : data.indices) whole.indices.push_back(first + index);
        Append(whole.positions, data.positions);
        Append(whole.normals, data.normals);
        Append(whole.colors, data.colors);
        Append(whole.joints, data.joints);
        Append(whole.weights, data.weights);
        Append(whole.uvs, data.uvs);
        // Fills up for a part without uvs, or the next part's would land on the wrong vertices.
        whole.uvs.resize(whole.positions.size());
    }
    _whole = std::make_unique<Mesh>(std::move(whole), _parts.front()->_bindPoses);
    _whole->KeepOnlyOnDriver();
    return *_whole;
}

} // namespace engine
