#include "engine/render/gl/mesh_pass.h"

#include "engine/render/draw_queue.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/lighting.h"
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

float Value(const MeshDraw& draw, PropertyId id, float fallback = 0) {
    const Vector4* value = draw.overrides ? draw.overrides->Find(id) : nullptr;
    if (!value) value = draw.material->Properties().Find(id);
    return value ? value->x : fallback;
}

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
    _options = options;
    _solid.clear();
    _seeThrough.clear();
    for (const MeshDraw& draw : draws) {
        const float opacity = Value(draw, OPACITY, 1);
        if (opacity <= 0) continue;
        Item item{&draw, DepthSlice::World, Math::Distance(draw.bounds.center, view.eye), 1};
        const float ownView = Value(draw, FIELD_OF_VIEW);
        if (ownView > 0) item.zoom = HalfTangent(view.fieldOfView) / HalfTangent(ownView);
        if ((options.layersOnTop >> draw.layer) & 1) item.slice = DepthSlice::OverWorld;
        if (ownView > 0 || ((view.foregroundLayers >> draw.layer) & 1)) item.slice = DepthSlice::Foreground;
        (draw.material->Blend() == EBlend::Opaque && opacity >= 1 ? _solid : _seeThrough).push_back(item);
    }
    const auto nearness = [](const Item& item) { return std::tuple(item.slice, item.distance, item.draw); };
    std::ranges::sort(_solid, std::less(), nearness);
    std::ranges::sort(_seeThrough, std::greater(), nearness);
}

void MeshPass::DrawSolid() {
    _device.Composite(Compositing::Replace);
    for (const Item& item : _solid) {
        if (Bind(item)) _device.DrawIndexed(item.draw->indices);
    }
}

void MeshPass::DrawSeeThrough() {
    for (const Item& item : _seeThrough) {
        if (!Bind(item)) continue;
        const EBlend blend = item.draw->material->Blend();
        if (blend == EBlend::Opaque) DrawDepthOnly(item);
        _device.Composite(blend == EBlend::Additive ? Compositing::Add : Compositing::Alpha);
        _device.DrawIndexed(item.draw->indices);
    }
}

void MeshPass::DrawDepthOnly(const Item& item) {
    _device.Composite(Compositing::Replace);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    _device.DrawIndexed(item.draw->indices);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

bool MeshPass::Bind(const Item& item) {
    const MeshDraw& draw = *item.draw;
    const Lighting::Selection lights = _lighting.Select(draw.bounds, draw.layer);
    Program* program = draw.material->Use(Features(draw, _options.fourBones), draw.overrides);
    if (!program) return false;

    if (draw.bones.empty()) program->SetTransform(draw.transform);
    program->Set(Uniform::Bones, draw.bones);
    program->Set(Uniform::MorphWeights, draw.blendWeights);
    program->Set(Uniform::Zoom, item.zoom);
    program->Set(Uniform::SunColor, lights.sunColor);
    program->Set(Uniform::LampCount, lights.lampCount);
    program->Set(Uniform::Lamps, std::span(lights.lamps, lights.lampCount * 2));
    program->Set(Uniform::MarkCount, static_cast<int>(draw.marks.size() / 2));
    program->Set(Uniform::Marks, draw.marks);

    (draw.material->IsDoubleSided() ? glDisable : glEnable)(GL_CULL_FACE);
    glFrontFace(IsMirror(draw.transform) ? GL_CCW : GL_CW);
    UseDepthSlice(item.slice);
    draw.mesh->Bind(draw.blendShapes);
    return true;
}

} // namespace engine
