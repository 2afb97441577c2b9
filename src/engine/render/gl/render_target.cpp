/*
 * Directs drawing into a texture, either straight or through multisampled buffers that are
 * resolved into it at the end. Begin rebuilds the framebuffers if needed and binds the one to draw
 * into. End must follow while that one is still bound, because it discards the depth and copies
 * the colour from it.
 */
#include "engine/render/gl/render_target.h"

#include "engine/render/gl/bound_state.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// Leaves the new framebuffer bound, so that the attachments made next go to it.
GpuHandle BoundFramebuffer() {
    GpuHandle framebuffer(GpuHandle::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    return framebuffer;
}

/// A driver without multisampling would draw nothing at all into such a buffer.
int MostSamples() {
    GLint samples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    return samples;
}

GpuHandle AttachedBuffer(GLenum attachment, GLenum format, Vector2Int size, int samples) {
    GpuHandle buffer(GpuHandle::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

} // namespace

void RenderTarget::Begin(unsigned texture, Vector2Int size, int samples) {
    // Too high a request turns multisampling off instead of lowering it: 8 samples where the
    // driver allows 4 become 0. It is settled before the comparison below, or such a request would
    // rebuild on each call.
    if (samples > MostSamples()) samples = 0;
    // The handle tests false before the first build and again after a context loss, which forces a
    // rebuild.
    if (!_resolved || texture != _texture || size != _size || samples != _samples) {
        _texture = texture;
        _size = size;
        _samples = samples;
        Build();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, (_multisampled ? _multisampled : _resolved).Name());
    BoundState::DrawInto(true);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::End() const {
    // Telling a tiled GPU that the depth is finished with saves writing it out to memory.
    const GLenum depth = GL_DEPTH_ATTACHMENT;
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);
    if (!_multisampled) return;
    // Rebinds only the drawing side, so the multisampled buffer stays bound as the source of the
    // copy.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved.Name());
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::Build() {
    _resolved = BoundFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    const bool multisampled = _samples > 0;
    _multisampled = multisampled ? BoundFramebuffer() : GpuHandle();
    _color = multisampled ? AttachedBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, _size, _samples) : GpuHandle();
    // Goes to the framebuffer bound last: the multisampled one if there is one, else the one
    // holding the texture. Its sample count must match the colour's.
    _depth = AttachedBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _size, _samples);
}

} // namespace engine
