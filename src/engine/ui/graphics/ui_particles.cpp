/*
 * Draws the particle systems below the element as part of the canvas. Each Draw resets the global
 * queue, has the systems collect into it, then takes the sprite vertices back out and adds them to
 * the painter's list as tinted quads.
 */
#include "engine/ui/graphics/ui_particles.h"

#include "engine/engine.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/draw_queue.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/drawing/painter.h"

namespace engine {
namespace {

constexpr std::array<std::uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

/// Looks straight at the canvas from so far away that it sees all of it.
Viewpoint FlatView() {
    constexpr float REACH = 1e6f;
    // Scaling by 1 / REACH puts a point at x 5000 at 0.005, far inside the view.
    return {.viewProjection = Math::TRS(Math::Zero, Math::Identity, Vector3(1 / REACH)), .eye = Math::Back * REACH};
}

Color32 Tinted(Color32 color, Color tint) {
    // Channels go from 0..255 to 0..1 after tinting: 204 with a tint of 0.5 gives 204 * 0.5 / 255
    // = 0.4.
    return Color{float(color.r), float(color.g), float(color.b), float(color.a)} * tint * (1 / 255.0f);
}

} // namespace

ENGINE_REGISTER(UIParticles)

void UIParticles::OnCreate() {
    Graphic::OnCreate();
    // Gathered once, inactive ones included, so a system added below the element later is not
    // drawn.
    _systems = GetComponentsInChildren<ParticleSystem>(EInactive::Include);
}

void UIParticles::Draw(const Painter& painter) {
    DrawQueue& queue = Global<DrawQueue>();
    queue.Reset(FlatView());
    for (ParticleSystem* system : _systems) {
        if (system) system->Collect(queue);
    }
    // The vertices are in world space while the painter's matrix starts from the element's own, so
    // they are taken there first.
    const Matrix4 toScreen = painter.localToScreen * GetTransform().WorldToLocal();
    const Color tint = DrawnColor() * painter.tint;
    for (const SpriteRun& run : queue.SpriteRuns()) {
        std::array<Vertex2D, 4> quad;
        for (size_t index = 0;
             const SpriteVertex& vertex : queue.SpriteVertices().subspan(run.firstVertex, run.vertexCount)) {
            // Four vertices in a row make one quad, which is added when the fourth is in; the
            // array is then filled again from the start.
            quad[index++ % 4] = {Math::MultiplyPoint(toScreen, vertex.position), vertex.uv, Tinted(vertex.color, tint)};
            if (index % 4 == 0) painter.list.Add(quad, QUAD_INDICES, {.texture = run.texture, .clip = painter.clip});
        }
    }
}

} // namespace engine
