/*
 * Sorts a camera's sprite runs, joins neighbours into batches that share a texture and state, and
 * draws them as indexed quads. Prepare fills the index list and uploads it with the queue's
 * vertices. Draw and WarmUp then work from the batches it left, so it must run first. Draw takes
 * one placement at a time.
 */
#include "engine/render/gl/sprite_pass.h"

#include "engine/render/gl/bound_state.h"
#include "engine/render/gl/device.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <tuple>

namespace engine {

SpritePass::SpritePass(Device& device)
    : _device(device),
      _buffer({sizeof(SpriteVertex), 3, offsetof(SpriteVertex, uv), offsetof(SpriteVertex, color),
               offsetof(SpriteVertex, glow)}) {}

void SpritePass::Prepare(DrawQueue& queue) {
    const Viewpoint& view = queue.View();
    std::ranges::sort(queue.SpriteRuns(), {}, [&view](const SpriteRun& run) {
        // Sprites on a surface hardly overlap, so they are grouped by texture rather than by distance.
        const bool inAir = run.placement == SpriteRun::Placement::InAir;
        // Squared distance is enough for ordering. It is negated below to put far sprites first:
        // distances of 5 and 2 give -25 and -4.
        const float distance = inAir ? Math::SqrLength(run.center - view.eye) : 0;
        return std::tuple(run.placement, -distance, run.order, run.texture, run.firstVertex);
    });

    _indices.clear();
    _batches.clear();
    for (const SpriteRun& run : queue.SpriteRuns()) {
        Append(run, (view.foregroundLayers >> run.layer) & 1 ? DepthSlice::Foreground : DepthSlice::World);
    }
    // With no indices there are no batches either, so the old buffer contents are not drawn.
    if (!_indices.empty()) _buffer.Upload(std::as_bytes(queue.SpriteVertices()), _indices);
}

void SpritePass::Append(const SpriteRun& run, DepthSlice slice) {
    // Keeps empty batches out; WarmUp counts on at least one quad in each.
    if (run.vertexCount == 0) return;
    const Batch* last = _batches.empty() ? nullptr : &_batches.back();
    // Compares with the last batch only. Joining an earlier one would save a draw but break the
    // sorted order.
    if (!last || last->texture != run.texture || last->placement != run.placement || last->slice != slice) {
        _batches.push_back({run.texture, run.placement, slice, {static_cast<std::uint32_t>(_indices.size()), 0}});
    }
    for (std::uint32_t quad = run.firstVertex; quad < run.firstVertex + run.vertexCount; quad += 4) {
        // Four corners make two triangles that share a diagonal. A quad starting at vertex 8 gives
        // 8, 9, 10 and 8, 10, 11.
        _indices.insert(_indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
        _batches.back().indices.count += 6;
    }
}

void SpritePass::WarmUp() {
    if (_batches.empty() || !_material.Use(0)) return;
    _buffer.Bind();
    _device.Composite(Compositing::Premultiplied);
    BoundState::Enable(GL_CULL_FACE, false);
    glPolygonOffset(-1, -4);
    for (const Batch& batch : _batches) {
        batch.texture->Bind();
        // Draws one quad of each batch with the offset on and then off, whatever its placement.
        // Ending on false leaves the offset disabled for later draws.
        for (const bool isOnSurface : {true, false}) {
            BoundState::Enable(GL_POLYGON_OFFSET_FILL, isOnSurface);
            _device.DrawIndexed({batch.indices.first, 6});
        }
    }
}

void SpritePass::Draw(SpriteRun::Placement placement) {
    if (_batches.empty() || !_material.Use(0)) return;
    _buffer.Bind();
    _device.Composite(Compositing::Premultiplied);
    BoundState::Enable(GL_CULL_FACE, false);
    if (placement == SpriteRun::Placement::OnSurface) BoundState::Enable(GL_POLYGON_OFFSET_FILL, true);
    // Negative values pull the sprites towards the viewer in depth, so they do not flicker against
    // the surface they lie on. This has an effect only while the offset is enabled above.
    glPolygonOffset(-1, -4);
    for (const Batch& batch : _batches) {
        if (batch.placement != placement) continue;
        BoundState::UseDepthSlice(batch.slice);
        batch.texture->Bind();
        _device.DrawIndexed(batch.indices);
    }
    // Switched off again so that the offset does not shift the depth of later draws.
    BoundState::Enable(GL_POLYGON_OFFSET_FILL, false);
}

} // namespace engine
