/*
 * Turns a camera's mesh draws into sorted lists of solid and see-through items, then binds and
 * draws them. Prepare picks a program, a depth slice and a zoom for each draw, and has to run
 * before DrawSolid and DrawSeeThrough. The items point into the span given to Prepare, so those
 * draws must stay in place until both lists are drawn. WarmUp goes around the lists and sends its
 * small draws through the same Bind, so that the driver meets the same programs and states.
 */
#include "engine/render/gl/mesh_pass.h"

#include "engine/render/draw_queue.h"
#include "engine/render/gl/bound_state.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/lighting.h"
#include "engine/render/joined_mesh.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/normal_matrix.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

constexpr PropertyId OPACITY{"_Opacity"};
constexpr PropertyId CUTOFF{"_Cutoff"};
constexpr PropertyId FIELD_OF_VIEW{"_FOV"};
constexpr std::array<PropertyId, 4> SHEEN_PROPERTIES{"_Rim", "_Smoothness", "_LineTransparency", "_ASEOutlineWidth"};

// Looks in the draw's overrides first, then in the material. The fallback is the caller's own, as
// the shader's default is not consulted here.
float Value(const MeshDraw& draw, PropertyId id, float fallback = 0) {
    const Vector4* value = draw.overrides ? draw.overrides->Find(id) : nullptr;
    if (!value) value = draw.material->Properties().Find(id);
    return value ? value->x : fallback;
}

// The result selects the compiled variant, so it has to agree with what Bind uploads: bones, morph
// weights and marks each need their feature. Four bones are used only when both the options and
// the mesh call for them.
unsigned Features(const MeshDraw& draw, bool fourBones) {
    unsigned features = 0;
    if (!draw.bones.empty()) features |= ShaderFeature::Skinned;
    if (!draw.bones.empty() && fourBones && draw.mesh->NeedsFourBones()) features |= ShaderFeature::FourBones;
    if (!draw.mesh->Data().blendShapes.empty()) features |= ShaderFeature::Morphed;
    if (!draw.marks.empty()) features |= ShaderFeature::Marked;
    if (draw.material->Blend() == EBlend::Additive) features |= ShaderFeature::Additive;
    if (Value(draw, CUTOFF) > 0) features |= ShaderFeature::Cutout;
    for (const PropertyId id : SHEEN_PROPERTIES) {
        if (Value(draw, id) > 0) features |= ShaderFeature::Sheen;
    }
    return features;
}

float HalfTangent(float degrees) { return std::tan(degrees * 0.5f * Math::Deg2Rad); }

} // namespace

void MeshPass::Prepare(std::span<const MeshDraw> draws, const Viewpoint& view, const Options& options) {
    _solid.clear();
    _seeThrough.clear();
    for (const MeshDraw& draw : draws) {
        const float opacity = Value(draw, OPACITY, 1);
        // A fully faded draw is dropped before a program is compiled for it.
        if (opacity <= 0) continue;
        Program* program = draw.material->Compiled(Features(draw, options.fourBones));
        if (!program) continue;
        Item item{&draw, program, DepthSlice::World, Math::Distance(draw.bounds.center, view.eye), 1};
        const float ownView = Value(draw, FIELD_OF_VIEW);
        // The ratio makes a mesh look as if seen through its own field of view. With a view of 60
        // degrees and an own value of 40, it is tan 30 / tan 20, or 0.577 / 0.364, about 1.59.
        if (ownView > 0) item.zoom = HalfTangent(view.fieldOfView) / HalfTangent(ownView);
        if ((options.layersOnTop >> draw.layer) & 1) item.slice = DepthSlice::OverWorld;
        // Comes after the test for layers on top, so the foreground wins when a draw qualifies for
        // both. An opaque material with opacity below 1 then goes to the see-through list.
        if (ownView > 0 || ((view.foregroundLayers >> draw.layer) & 1)) item.slice = DepthSlice::Foreground;
        (draw.material->Blend() == EBlend::Opaque && opacity >= 1 ? _solid : _seeThrough).push_back(item);
    }
    // Solids hide one another by depth, so they are drawn a shader and a material at a time, each near to far. Those
    // over the world all meet the depth buffer at one depth, where the last drawn shows, so they keep to their
    // distance.
    const auto grouped = [](const Item& item) {
        const bool isOverWorld = item.slice == DepthSlice::OverWorld;
        // Null keys make all items over the world equal in program and material, leaving distance
        // to decide. The address of the draw breaks ties, so equal distances keep the same order
        // on each sort.
        return std::tuple(isOverWorld, isOverWorld ? nullptr : item.program,
                          isOverWorld ? nullptr : item.draw->material, item.slice, item.distance, item.draw);
    };
    const auto nearness = [](const Item& item) { return std::tuple(item.slice, item.distance, item.draw); };
    std::ranges::sort(_solid, std::less(), grouped);
    // The greater-than order reverses the whole key, so the slices run backwards here as well as
    // the distances.
    std::ranges::sort(_seeThrough, std::greater(), nearness);
}

void MeshPass::DrawSolid() {
    _device.Composite(Compositing::Replace);
    for (const Item& item : _solid) {
        Bind(item);
        _device.DrawIndexed(item.draw->indices);
    }
}

void MeshPass::DrawSeeThrough() {
    for (const Item& item : _seeThrough) {
        Bind(item);
        const EBlend blend = item.draw->material->Blend();
        // An opaque material is in this list only because its opacity is below 1. Its depth goes
        // in first, and the blended draw follows.
        if (blend == EBlend::Opaque) DrawDepthOnly(item);
        // Has to follow the depth-only draw, which leaves compositing on Replace.
        _device.Composite(blend == EBlend::Additive ? Compositing::Add : Compositing::Alpha);
        _device.DrawIndexed(item.draw->indices);
    }
}

// An opaque skin without marks gets six draws here: solid, depth only and blended, first plain and
// then marked. An opaque mesh without bones gets one. A part of a joined mesh adds the draws of
// the whole.
void MeshPass::WarmUp(std::span<const MeshDraw> draws, const Options& options) {
    // A skin may be painted on and fade out, and the parts of a figure may be drawn as one.
    static constexpr std::array<Vector4, 2> MARK{};
    for (const MeshDraw& each : draws) {
        MeshDraw draw = each;
        // One triangle is enough to put the program and state to use.
        draw.indices.count = Math::Min(draw.indices.count, 3u);
        if (const JoinedMesh* whole = draw.mesh->Place().whole) {
            draw.mesh = &whole->Whole();
            // The whole mesh is drawn from the place where this part's indices begin in it. The
            // recursion ends because the whole is expected to name no further whole.
            draw.indices = {each.mesh->Place().indices.first, draw.indices.count};
            WarmUp(std::span(&draw, 1), options);
            // Goes back to the part itself, since the mesh and indices were replaced for the
            // joined draw.
            draw = each;
            draw.indices.count = Math::Min(draw.indices.count, 3u);
        }
        for (const bool isMarked : {false, true}) {
            // The marked round is for skins alone, and is skipped when the first round already had
            // marks.
            if (isMarked && (draw.bones.empty() || !draw.marks.empty())) continue;
            // Two vectors make one mark, so Bind sets a mark count of 1.
            if (isMarked) draw.marks = MARK;
            Program* program = draw.material->Compiled(Features(draw, options.fourBones));
            if (!program) continue;
            const Item item{&draw, program, DepthSlice::World, 0, 1};
            Bind(item);
            const EBlend blend = draw.material->Blend();
            if (blend == EBlend::Opaque) {
                _device.Composite(Compositing::Replace);
                _device.DrawIndexed(draw.indices);
                // Without bones the solid draw is all; a skin goes on to the two draws of a fading
                // solid.
                if (draw.bones.empty()) continue;
                DrawDepthOnly(item);
            }
            _device.Composite(blend == EBlend::Additive ? Compositing::Add : Compositing::Alpha);
            _device.DrawIndexed(draw.indices);
        }
    }
}

void MeshPass::DrawDepthOnly(const Item& item) {
    _device.Composite(Compositing::Replace);
    BoundState::WriteColor(false);
    _device.DrawIndexed(item.draw->indices);
    // Colour writing must come back on, or the draws that follow would leave nothing in the
    // picture.
    BoundState::WriteColor(true);
}

void MeshPass::Bind(const Item& item) {
    const MeshDraw& draw = *item.draw;
    const Lighting::Selection lights = _lighting.Select(draw.bounds, draw.layer);
    Program* program = item.program;
    // Comes before the uniforms below, because OpenGL sets them on the program in use.
    draw.material->Use(*program, draw.overrides);

    if (draw.bones.empty()) program->SetTransform(draw.transform);
    program->Set(Uniform::Bones, draw.bones);
    program->Set(Uniform::MorphWeights, draw.blendWeights);
    program->Set(Uniform::Zoom, item.zoom);
    program->Set(Uniform::SunColor, lights.sunColor);
    // Set leaves an empty span's uniform as it was, so the shader may hold lamps from an earlier
    // draw. The count tells how many are valid, and the mark count below does the same for marks.
    program->Set(Uniform::LampCount, lights.lampCount);
    program->Set(Uniform::Lamps, std::span(lights.lamps, lights.lampCount * 2));
    // Each mark takes two vectors, so six vectors give a count of 3.
    program->Set(Uniform::MarkCount, static_cast<int>(draw.marks.size() / 2));
    program->Set(Uniform::Marks, draw.marks);

    BoundState::Enable(GL_CULL_FACE, !draw.material->IsDoubleSided());
    // A mirroring transform reverses the winding of triangles. Without the switch, culling would
    // remove the front of the mesh and leave its back.
    BoundState::FrontFace(IsMirror(draw.transform) ? GL_CCW : GL_CW);
    BoundState::UseDepthSlice(item.slice);
    draw.mesh->Bind(draw.blendShapes);
}

} // namespace engine
