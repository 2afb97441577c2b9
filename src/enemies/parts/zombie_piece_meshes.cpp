/*
 * Finds the mesh of each part's piece by the name of the part's object and stores it in the part.
 * Validate and OnCreate both go through LoadPieceMesh, so they apply the same checks to the
 * models.
 */
#include "enemies/parts/zombie_piece_meshes.h"

#include "enemies/parts/zombie_part.h"
#include "enemies/parts/zombie_part_config.h"
#include "engine/render/model.h"

namespace enemies {
namespace {

Ref<Mesh> LoadPieceMesh(const std::string& folder, const ZombiePart& part) {
    if (!part.Config().CanBeSeparated()) return {};
    // With the folder "pieces" and a part named "Head" this loads "pieces/Head.glb", so renaming
    // the object means renaming the file.
    const Model::Node* piece = Assets::Load<Model>(fmt::format("{}/{}.glb", folder, part.Name())).FindNode("Piece");
    Require(piece && piece->mesh, "the model of a piece needs a mesh on a node named Piece");
    return piece->mesh;
}

} // namespace

ENGINE_REGISTER(ZombiePieceMeshes)

void ZombiePieceMeshes::Validate() const {
    // The meshes are dropped here, as only the checks inside the loader matter.
    for (const auto& part : GetComponentsInChildren<ZombiePart>(EInactive::Include)) LoadPieceMesh(_folder, *part);
}

void ZombiePieceMeshes::OnCreate() {
    for (const auto& part : GetComponentsInChildren<ZombiePart>()) part->SetPieceMesh(LoadPieceMesh(_folder, *part));
}

} // namespace enemies
