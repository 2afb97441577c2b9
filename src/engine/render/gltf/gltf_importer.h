#pragma once

#include "engine/render/model.h"

#include <map>

namespace tinygltf {
class Model;
class Node;
struct Material;
} // namespace tinygltf

namespace engine {

/// Turns the bytes of a .glb file into a Model, checking every index and size. It reads no other file.
class GltfImporter {
public:
    static std::unique_ptr<Model> Import(std::string_view bytes);
    static std::unique_ptr<ModelClips> ImportClips(std::string_view bytes);

private:
    GltfImporter(const tinygltf::Model& file, Model& model) : _file(file), _model(model) {}

    void ReadMaterials();
    void ReadMaterial(const tinygltf::Material& source, Material& material);
    Texture& TextureOf(int index);
    void ReadNodes();
    void ReadMesh(const tinygltf::Node& source, Model::Node& node);
    std::vector<Matrix4> ReadBindPoses(int skin) const;
    void LinkNodes();

    const tinygltf::Model& _file;
    Model& _model;
    /// By the file's mesh and skin.
    std::map<std::pair<int, int>, Mesh*> _meshes;
    std::map<int, Texture*> _textures;
};

} // namespace engine
