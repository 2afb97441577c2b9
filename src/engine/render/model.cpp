/*
 * Loads models and clips through the glTF importer, finds their parts by name and builds a model's
 * nodes as objects beneath a root. AddNodesTo goes over the nodes twice: first it makes all the
 * objects, then it links parents and adds renderers, since both refer to other nodes by index.
 * Skinned parts of a joined mesh are chained together on the way.
 */
#include "engine/render/model.h"

#include "engine/render/gltf/gltf_importer.h"
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>

namespace engine {
namespace {

template <class Named>
const Named* FindNamed(const std::vector<Named>& list, std::string_view name) {
    // The first of several equal names wins. The pointer leads into the list itself, so it lasts
    // only while the list is unchanged.
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? nullptr : &*found;
}

template <class T>
T& AddHeld(GameObject& object) {
    return static_cast<T&>(object.AddHeldComponent(typeid(T)));
}

// A node with joints gets a skinned renderer whose bones keep the order of `joints`. The
// transforms must already exist for every node, since a joint may come later in the list.
MeshRenderer& AddRenderer(const Model::Node& node, GameObject& object, const std::vector<Transform*>& transforms) {
    if (node.joints.empty()) return AddHeld<MeshRenderer>(object);
    std::vector<Ref<Transform>> bones;
    for (const int joint : node.joints) bones.emplace_back(transforms[joint]);
    auto& renderer = AddHeld<SkinnedMeshRenderer>(object);
    renderer.SetBones(std::move(bones));
    return renderer;
}

} // namespace

std::unique_ptr<Model> Model::Load(const std::string& path) { return GltfImporter::Import(Content::Read(path)); }

const Model::Node* Model::FindNode(std::string_view name) const { return FindNamed(_nodes, name); }

std::unique_ptr<ModelClips> ModelClips::Load(const std::string& path) {
    return GltfImporter::ImportClips(Content::Read(path));
}

const AnimationClip* ModelClips::FindClip(std::string_view name) const { return FindNamed(_clips, name); }

void Model::AddNodesTo(GameObject& root) const {
    std::vector<Transform*> transforms;
    for (const Node& node : _nodes) {
        Transform& transform = GameObject::Create(node.name, root.GetTransform()).GetTransform();
        transform.SetLocalPose(node.position, node.rotation);
        transform.SetLocalScale(node.scale);
        transform.GetObject().SetLayer(root.GetLayer());
        transforms.push_back(&transform);
    }
    SkinnedMeshRenderer* lastPart = nullptr;
    for (size_t index = 0; index < _nodes.size(); ++index) {
        const Node& node = _nodes[index];
        // The pose set in the first pass is relative to this parent, so the local pose is what
        // must survive the move.
        if (node.parent >= 0) transforms[index]->SetParent(transforms[node.parent], EKeep::LocalPose);
        if (!node.mesh) continue;
        MeshRenderer& renderer = AddRenderer(node, transforms[index]->GetObject(), transforms);
        renderer.SetSharedMesh(node.mesh);
        renderer.SetSharedMaterials(node.materials);
        if (!node.mesh->Place().whole) continue;
        // The cast relies on a mesh with a place in a whole belonging to a node with joints, for
        // which AddRenderer made a skinned renderer.
        auto& part = static_cast<SkinnedMeshRenderer&>(renderer);
        if (lastPart) part.Follow(*lastPart);
        lastPart = &part;
    }
}

} // namespace engine
