/*
 * Builds a Model, or only its animation clips, from a binary glTF held in memory. Import parses
 * the bytes and then fills the model in three steps: materials with their textures, nodes with
 * their meshes, and last the links between nodes. Materials and nodes keep the file's order, so
 * the file's indices also work in the model's lists. Textures and meshes are made when first
 * referred to and shared from then on through the importer's maps. Anything inconsistent throws,
 * and the unfinished model is dropped.
 */
#include "engine/render/gltf/gltf_importer.h"

#include "engine/render/gltf/gltf_accessor.h"
#include "engine/render/gltf/gltf_clip.h"
#include "engine/render/gltf/gltf_mesh.h"

#include <tiny_gltf.h>

namespace engine {
namespace {

using gltf::Element;
using gltf::Mirrored;

/// Roughness from here up has no highlight, and is cheaper to draw.
constexpr float MATTE_ROUGHNESS = 0.9f;

tinygltf::Model Parse(std::string_view bytes) {
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks({});
    // Reports success without decoding, so the images stay compressed; TextureOf hands their raw
    // bytes to Texture.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::Model file;
    std::string error, warning;
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        // Only the first line of the parser's message is kept, or all of it if it has no line
        // break.
        throw std::runtime_error("the model is damaged: " + error.substr(0, error.find('\n')));
    }
    return file;
}

/// Numbers that the list lacks keep the fallback's.
template <class Vector>
Vector ToVector(std::span<const double> numbers, Vector fallback) {
    for (int i = 0; i < Vector::length() && i < std::ssize(numbers); ++i) {
        // Also refuses infinity and NaN, for which the comparison is false. Without it the cast to
        // float could overflow.
        Require(std::abs(numbers[i]) < Math::MaxFloat, "a number is out of range");
        fallback[i] = static_cast<float>(numbers[i]);
    }
    return fallback;
}

// Applies the sRGB curve to red, green and blue, so a linear 0.5 becomes about 0.735. Alpha is not
// light and passes unchanged; it is 1 if the list has only three numbers, as for emission.
Color ToDisplayColor(const std::vector<double>& linear) {
    const auto encode = [](float light) {
        return light <= 0.0031308f ? light * 12.92f : 1.055f * std::pow(light, 1 / 2.4f) - 0.055f;
    };
    const Vector4 color = ToVector(linear, Vector4(0, 0, 0, 1));
    return {encode(color.x), encode(color.y), encode(color.z), color.w};
}

// A node has either a matrix or separate parts. The matrix is mirrored before it is decomposed, so
// both ways end in the engine's space. Missing parts mean no translation, no rotation and a scale
// of 1.
void ReadPose(const tinygltf::Node& source, Model::Node& node) {
    if (source.matrix.size() == 16) {
        Matrix4 matrix;
        for (int column = 0; column < 4; ++column) {
            // The span runs on to the end of the matrix, but ToVector stops after four numbers.
            matrix[column] = ToVector(std::span(source.matrix).subspan(column * 4), Vector4(0));
        }
        return Math::Decompose(Mirrored(matrix), node.position, node.rotation, node.scale);
    }
    const Vector4 rotation = ToVector(source.rotation, Vector4(0, 0, 0, 1));
    node.position = Mirrored(ToVector(source.translation, Math::Zero));
    node.rotation = Math::Normalized(Mirrored(Quaternion(rotation.w, rotation.x, rotation.y, rotation.z)));
    node.scale = ToVector(source.scale, Math::One);
}

// Each number among the extras sets the material value of the same name. ReadMaterial calls this
// last, so the extras win over what it derived from the standard fields.
void ReadExtras(const tinygltf::Value& extras, Material& material) {
    for (const std::string& name : extras.Keys()) {
        const tinygltf::Value& value = extras.Get(name);
        if (name == "additive" && value.IsBool() && value.Get<bool>()) material.SetBlend(EBlend::Additive);
        if (value.IsNumber()) material.SetFloat(name, static_cast<float>(value.GetNumberAsDouble()));
    }
}

} // namespace

std::unique_ptr<Model> GltfImporter::Import(std::string_view bytes) {
    const tinygltf::Model file = Parse(bytes);
    auto model = std::make_unique<Model>();
    // The importer only borrows the file and the model, which both outlive it here.
    GltfImporter importer(file, *model);
    // Materials come before nodes because ReadMesh looks them up, and links come last because a
    // child may stand after its parent in the list.
    importer.ReadMaterials();
    importer.ReadNodes();
    importer.LinkNodes();
    return model;
}

std::unique_ptr<ModelClips> GltfImporter::ImportClips(std::string_view bytes) {
    const tinygltf::Model file = Parse(bytes);
    auto clips = std::make_unique<ModelClips>();
    for (const auto& animation : file.animations) clips->_clips.push_back(gltf::ReadClip(file, animation));
    return clips;
}

void GltfImporter::ReadMaterials() {
    for (const auto& source : _file.materials) {
        ReadMaterial(source, *_model._materials.emplace_back(std::make_unique<Material>()));
    }
    // For primitives that name none.
    _model._materials.push_back(std::make_unique<Material>());
}

void GltfImporter::ReadMaterial(const tinygltf::Material& source, Material& material) {
    const auto& surface = source.pbrMetallicRoughness;
    const auto roughness = static_cast<float>(surface.roughnessFactor);
    material.SetName(source.name);
    material.SetDoubleSided(source.doubleSided);
    material.SetColor("_BaseColor", ToDisplayColor(surface.baseColorFactor));
    material.SetColor("_EmissionColor", ToDisplayColor(source.emissiveFactor));
    if (source.extensions.contains("KHR_materials_unlit")) {
        material.SetFloat("_Unlit", 1);
    } else {
        // A roughness of 0.4 gives a smoothness of 0.6, whereas 0.95 leaves the value unset.
        if (roughness < MATTE_ROUGHNESS) material.SetFloat("_Smoothness", 1 - roughness);
        // Depends on the file, not the material: one skin anywhere sets it for all lit materials.
        if (!_file.skins.empty()) material.SetFloat("_Rim", 1);
    }
    if (source.alphaMode == "BLEND") material.SetBlend(EBlend::Alpha);
    if (source.alphaMode == "MASK") material.SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
    if (surface.baseColorTexture.index >= 0) material.SetMainTexture(TextureOf(surface.baseColorTexture.index));
    ReadExtras(source.extras, material);
}

Texture& GltfImporter::TextureOf(int index) {
    // A reference to the map's slot, so assigning to it below also remembers the texture. A new
    // slot starts as null.
    Texture*& texture = _textures[index];
    if (texture) return *texture;
    const auto& source = Element(_file.textures, index, "texture");
    const auto& image = Element(_file.images, source.source, "image");
    Require(image.bufferView >= 0, "a model must hold its own images");
    // A texture without a sampler repeats, as glTF prescribes. The horizontal wrap decides for
    // both directions.
    const bool repeats =
        source.sampler < 0 || Element(_file.samplers, source.sampler, "sampler").wrapS == TINYGLTF_TEXTURE_WRAP_REPEAT;
    _model._textures.push_back(std::make_unique<Texture>(gltf::ViewBytes(_file, image.bufferView),
                                                         repeats ? Texture::EWrap::Repeat : Texture::EWrap::Clamp));
    texture = _model._textures.back().get();
    return *texture;
}

// Adds one model node per file node, in order. Children and joints are given as file indices and
// rely on this.
void GltfImporter::ReadNodes() {
    for (const auto& source : _file.nodes) {
        Model::Node& node = _model._nodes.emplace_back();
        node.name = source.name;
        ReadPose(source, node);
        if (source.mesh >= 0) ReadMesh(source, node);
    }
}

void GltfImporter::ReadMesh(const tinygltf::Node& source, Model::Node& node) {
    const auto& mesh = Element(_file.meshes, source.mesh, "mesh");
    // The skin is part of the key because a mesh holds its bind poses. Nodes with mesh 2 and skin
    // 0 share one Mesh, while mesh 2 with skin 1 gets another.
    Mesh*& shared = _meshes[{source.mesh, source.skin}];
    if (!shared) {
        auto made = std::make_unique<Mesh>(gltf::ReadMesh(_file, mesh), ReadBindPoses(source.skin));
        shared = _model._meshes.emplace_back(std::move(made)).get();
        // Runs once for each new pair of mesh and skin, however many nodes use it. Meshes without
        // a skin are gathered under -1.
        if (JoinedMesh::Accepts(*shared)) _model._joinedMeshes[source.skin].Add(*shared);
    }
    node.mesh = shared;
    // Needs no check of its own: ReadBindPoses checked the index when the mesh for this skin was
    // made.
    if (source.skin >= 0) node.joints = _file.skins[source.skin].joints;
    // One material per primitive, in the order in which gltf::ReadMesh adds the mesh's sections.
    for (const auto& primitive : mesh.primitives) {
        const auto& materials = _model._materials;
        const auto& material =
            primitive.material < 0 ? materials.back() : Element(materials, primitive.material, "material");
        node.materials.emplace_back(material.get());
    }
}

std::vector<Matrix4> GltfImporter::ReadBindPoses(int index) const {
    if (index < 0) return {};
    const auto& skin = Element(_file.skins, index, "skin");
    // Called only for its check, so that each joint is known to name a node.
    for (const int joint : skin.joints) Element(_file.nodes, joint, "node");
    // A skin without matrices keeps these identities.
    std::vector<Matrix4> poses(skin.joints.size(), Matrix4(1));
    if (skin.inverseBindMatrices < 0) return poses;

    const std::vector<float> numbers = gltf::ReadFloats(_file, skin.inverseBindMatrices, 16);
    Require(numbers.size() >= poses.size() * 16, "a skin has fewer bind poses than joints");
    for (size_t joint = 0; joint < poses.size(); ++joint) {
        // Both sides store columns one after another: cell 13 of joint 2 is number 45 and goes to
        // column 3, row 1.
        for (int cell = 0; cell < 16; ++cell) poses[joint][cell / 4][cell % 4] = numbers[joint * 16 + cell];
        poses[joint] = Mirrored(poses[joint]);
    }
    return poses;
}

// Sets each child's parent and makes sure the result is a set of trees. A child listed twice, even
// by the same parent, counts as having two parents.
void GltfImporter::LinkNodes() {
    auto& nodes = _model._nodes;
    for (int parent = 0; parent < std::ssize(nodes); ++parent) {
        for (const int child : _file.nodes[parent].children) {
            Require(Element(nodes, child, "node").parent < 0, "a node has two parents");
            // Walks from the parent to its root before linking. If 0 is the parent of 1 and 1
            // lists 0 as its child, the walk meets 0 and throws. As no loop is ever linked, the
            // walk ends.
            for (int ancestor = parent; ancestor >= 0; ancestor = nodes[ancestor].parent) {
                Require(ancestor != child, "a node is its own ancestor");
            }
            nodes[child].parent = parent;
        }
    }
}

} // namespace engine
