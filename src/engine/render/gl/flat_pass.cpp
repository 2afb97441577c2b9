/*
 * Uploads the whole draw list once, then draws it batch by batch in list order, each with its own
 * material, texture, clip and blending. A batch without a material uses the pass's own.
 */
#include "engine/render/gl/flat_pass.h"

#include "engine/render/draw_list_2d.h"
#include "engine/render/gl/bound_state.h"
#include "engine/render/gl/device.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

void Clip(const std::optional<Rect>& clip) {
    BoundState::Enable(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    // A negative width or height is an error to glScissor, which would leave the previous clip in
    // force; 0 lets nothing through instead.
    glScissor(Math::RoundToInt(clip->x), Math::RoundToInt(clip->y), Math::Max(Math::RoundToInt(clip->width), 0),
              Math::Max(Math::RoundToInt(clip->height), 0));
}

} // namespace

FlatPass::FlatPass(Device& device)
    : _device(device),
      _buffer({sizeof(Vertex2D), 2, offsetof(Vertex2D, uv), offsetof(Vertex2D, color), offsetof(Vertex2D, edge)}) {}

bool FlatPass::Draw(const DrawList2D& list, Vector2Int screenSize) {
    if (list.Batches().empty()) return true;
    bool isWhole = true;
    _buffer.Upload(std::as_bytes(list.Vertices()), list.Indices());
    BoundState::Enable(GL_DEPTH_TEST, false);
    BoundState::Enable(GL_CULL_FACE, false);
    for (const auto& [style, firstIndex, indexCount] : list.Batches()) {
        const Material& material = style.material ? *style.material : _material;
        const Program* program = material.Use(style.texture ? ShaderFeature::Textured : 0);
        // Only this batch is lost; the rest still draw, and the caller learns of it from the
        // result.
        if (!program) {
            isWhole = false;
            continue;
        }
        program->Set(Uniform::ScreenSize, Vector2(screenSize));
        if (style.texture) {
            // Asked before BindPicture, since binding may put the texture on the driver and hide
            // that it was new.
            const bool isNew = !style.texture->IsOnDriver();
            style.texture->BindPicture();
            if (isNew && Graphics::IsHoldingInterfacePictures()) style.texture->Hold();
        }
        Clip(style.clip);
        _device.Composite(material.Blend() == EBlend::Additive ? Compositing::Add : Compositing::Alpha);
        _device.DrawIndexed({firstIndex, indexCount});
    }
    // The scissor also limits glClear, so a clip left on would confine the next frame's clearing
    // to its rectangle.
    Clip(std::nullopt);
    return isWhole;
}

} // namespace engine
