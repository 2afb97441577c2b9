#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/render/joined_mesh.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <map>

namespace engine {

/// A glTF file in engine space: a tree of nodes with their meshes, materials and skins. Its clips are ModelClips.
class Model : public Asset {
public:
    struct Node {
        std::string name;
        Vector3 position{0};
        Quaternion rotation = Math::Identity;
        Vector3 scale{1};
        /// Index of a node, or -1.
        int parent = -1;
        Ref<Mesh> mesh;
        std::vector<Ref<Material>> materials;
        /// The nodes that bend the mesh; empty when it is rigid.
        std::vector<int> joints;
    };

    /// Throws when the file is damaged.
    static std::unique_ptr<Model> Load(const std::string& path);

    const std::vector<Node>& Nodes() const { return _nodes; }
    const Node* FindNode(std::string_view name) const;

    /// Makes an object for each node beneath `root`. Their renderers are held until `root` is released.
    void AddNodesTo(GameObject& root) const;

private:
    friend class GltfImporter;

    std::vector<Node> _nodes;
    std::vector<std::unique_ptr<Mesh>> _meshes;
    /// By skin.
    std::map<int, JoinedMesh> _joinedMeshes;
    std::vector<std::unique_ptr<Material>> _materials;
    std::vector<std::unique_ptr<Texture>> _textures;
};

/// The clips of a glTF file alone. Animator controllers hold them for good, and the meshes and textures of the same
/// file can leave with the last template that shows them.
class ModelClips : public Asset {
public:
    /// Throws when the file is damaged.
    static std::unique_ptr<ModelClips> Load(const std::string& path);

    const AnimationClip* FindClip(std::string_view name) const;

private:
    friend class GltfImporter;

    std::vector<AnimationClip> _clips;
};

} // namespace engine
