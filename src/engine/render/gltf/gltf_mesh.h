#pragma once

#include "engine/render/mesh_data.h"

namespace tinygltf {
class Model;
struct Mesh;
} // namespace tinygltf

namespace engine::gltf {

/// Joins a mesh's primitives into one set of arrays, with a section for each. Throws when they are damaged.
MeshData ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& mesh);

} // namespace engine::gltf
