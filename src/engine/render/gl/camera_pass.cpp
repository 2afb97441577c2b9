/*
 * Draws one camera stack at a time: BeginStack, then Draw for the base camera and its overlays,
 * then EndStack. Draw collects the renderers on the camera's layers into a shared queue, uploads
 * the view and has the mesh and sprite passes draw from that queue. Two flags carry over between
 * cameras: whether a sky is still owed, and whether the depth buffer can be used as it is. WarmUp
 * sends renderers through the same queue and passes outside a stack.
 */
#include "engine/render/gl/camera_pass.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gl/bound_state.h"
#include "engine/render/gl/device.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

#include <utility>

namespace engine {
namespace {

/// The layout of shaders/include/view.glsl.
struct ViewBlock {
    Matrix4 viewProjection;
    Vector4 eye;
    Vector4 ambientSky;
    Vector4 ambientEquator;
    Vector4 ambientGround;
    Vector4 toSun;
    Color fogColor;
    Vector4 fogRange;
};

// Packs the fog as a scale x and an offset y, so that distance * x + y runs from 0 at fogStart to
// 1 at fogEnd. A start of 10 and an end of 60 give 0.02 and -0.2, which puts a distance of 35 at
// 0.5.
Vector4 FogRange(const Environment& environment) {
    if (!environment.fog) return Vector4(0);
    // The floor keeps an end at or before the start from dividing by zero or reversing the ramp.
    const float perMetre = 1 / Math::Max(environment.fogEnd - environment.fogStart, 0.01f);
    return {perMetre, -environment.fogStart * perMetre, 0, 0};
}

/// A unit sphere with a panorama's texture coordinates.
MeshData SkyDome() {
    constexpr std::uint32_t COLUMNS = 48, ROWS = 32;
    MeshData dome;
    // Both loops run one past the last cell: the final column repeats the first one's positions
    // with u at 1 instead of 0, so the panorama closes without a seam.
    for (std::uint32_t row = 0; row <= ROWS; ++row) {
        for (std::uint32_t column = 0; column <= COLUMNS; ++column) {
            const Vector2 uv{float(column) / COLUMNS, float(row) / ROWS};
            dome.positions.push_back(Math::Euler(uv.y * 180 - 90, uv.x * 360 - 180, 0) * Math::Forward);
            dome.uvs.push_back(uv);
            if (row == ROWS || column == COLUMNS) continue;
            // A row has 49 vertices, so the cell at row 1, column 2 has top 51 and bottom 100, a
            // vertex that the next row has yet to add.
            const std::uint32_t top = row * (COLUMNS + 1) + column, bottom = top + COLUMNS + 1;
            dome.indices.insert(dome.indices.end(), {top, top + 1, bottom, top + 1, bottom + 1, bottom});
        }
    }
    dome.normals = dome.positions;
    dome.colors.resize(dome.positions.size(), MeshData::WHITE);
    dome.sections.push_back({0, static_cast<std::uint32_t>(dome.indices.size())});
    return dome;
}

} // namespace

CameraPass::CameraPass(Device& device)
    : _device(device), _meshes(device, _lighting), _sprites(device), _skyDome(SkyDome()) {}

void CameraPass::BeginStack(const Camera& base) {
    _isSkyPending = base.ClearFlags() == ECameraClear::Skybox && Environment::Current().sky;
    _isDepthClear = base.ClearFlags() != ECameraClear::Depth;
    if (base.ClearsColor()) _device.Clear(base.BackgroundColor());
}

void CameraPass::Draw(const Camera& camera, const MeshPass::Options& options) {
    const RenderScene& scene = Global<RenderScene>();
    _queue.Reset(camera.View());
    for (Renderer* renderer : scene.renderers) {
        if (renderer->IsOnAny(camera.CullingMask())) renderer->Collect(_queue);
    }
    // Leaves both flags as they are, so the next camera that sees something clears the depth and
    // draws the sky if needed.
    if (_queue.IsEmpty()) return;

    if (!std::exchange(_isDepthClear, false)) _device.ClearDepth();
    // Must come before UploadView, which reads the sun's direction from _lighting.
    _lighting.Gather(scene.lights.All(), _queue.View().eye);
    UploadView(_queue.View());
    _meshes.Prepare(_queue.Meshes(), _queue.View(), options);
    _sprites.Prepare(_queue);

    BoundState::Enable(GL_DEPTH_TEST, true);
    _meshes.DrawSolid();
    // Follows the solids, whose depth can hide it, and precedes blended surfaces, which mix with
    // what is already there and write no depth to keep a later sky off.
    DrawPendingSky();
    _sprites.Draw(SpriteRun::Placement::OnSurface);
    _meshes.DrawSeeThrough();
    _sprites.Draw(SpriteRun::Placement::InAir);
}

void CameraPass::EndStack(const Camera& base) {
    if (!_isSkyPending) return;
    UploadView(base.View());
    DrawPendingSky();
}

std::vector<Ref<Renderer>> CameraPass::LoadedRenderers() {
    std::vector<Ref<Scene>> scenes = Scenes::Loaded();
    scenes.emplace_back(Scenes::Templates());
    std::vector<Ref<Renderer>> renderers;
    for (const Ref<Scene>& scene : scenes) {
        for (Renderer* renderer : scene->FindComponents<Renderer>(EInactive::Include)) renderers.emplace_back(renderer);
    }
    return renderers;
}

size_t CameraPass::WarmUp(std::span<const Ref<Renderer>> renderers, const MeshPass::Options& options,
                          const std::function<bool()>& isEnough) {
    // The view goes to the driver once: changing a buffer that queued draws read makes it wait for them.
    _queue.ResetToSeeEverything();
    UploadView(_queue.View());
    BoundState::Enable(GL_DEPTH_TEST, true);
    size_t taken = 0;
    while (taken < renderers.size() && !isEnough()) {
        Renderer* renderer = renderers[taken++];
        // The list outlives a single call, so an entry may be null by now. It still counts as
        // taken, or the caller would never get past it.
        if (!renderer) continue;
        const size_t first = _queue.Meshes().size();
        Guarded([&] { renderer->Collect(_queue); });
        _meshes.WarmUp(_queue.Meshes().subspan(first), options);
    }
    _sprites.Prepare(_queue);
    _sprites.WarmUp();
    return taken;
}

void CameraPass::UploadView(const Viewpoint& view) {
    const Environment& environment = Environment::Current();
    const ViewBlock block{view.viewProjection,
                          {view.eye, Time::Now()},
                          environment.ambientSky.Linear(),
                          environment.ambientEquator.Linear(),
                          environment.ambientGround.Linear(),
                          {_lighting.ToSun(), 0},
                          environment.fogColor,
                          FogRange(environment)};
    // This also binds the buffer to the plain GL_UNIFORM_BUFFER target, which is where
    // glBufferData writes.
    glBindBufferBase(GL_UNIFORM_BUFFER, Program::VIEW_BLOCK_BINDING, _viewBlock.Name());
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void CameraPass::DrawPendingSky() {
    // The flag drops even when the material can't be used, so a failing sky is tried once per
    // stack. The sky is dereferenced only if BeginStack found one.
    if (!std::exchange(_isSkyPending, false) || !Environment::Current().sky->Use(0)) return;
    _device.Composite(Compositing::Replace);
    BoundState::Enable(GL_CULL_FACE, false);
    BoundState::UseDepthSlice(DepthSlice::World);
    _skyDome.Bind();
    _device.DrawIndexed(_skyDome.Data().sections.front());
}

} // namespace engine
