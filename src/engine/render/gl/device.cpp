/*
 * Wraps the shared drawing calls: each draw reports its compositing to BoundState and adds to the
 * statistics, which TakeStatistics hands over and zeroes. Blending and depth writing change
 * together through Composite, which trusts its own record of the current mode, so setting either
 * elsewhere would leave that record stale.
 */
#include "engine/render/gl/device.h"

#include "engine/render/gl/bound_state.h"

#include <utility>

namespace engine {

void EnableAttribute(unsigned attribute, int width, GLenum type, int stride, size_t offset) {
    // With a stride of 0 the offset is noted as 0, so formats differing only there compare equal;
    // the driver still gets the real one.
    BoundState::NoteAttribute(attribute, {width, type, stride, stride > 0 ? offset : 0});
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, width, type, attribute == VertexAttribute::Color, stride,
                          reinterpret_cast<const void*>(offset));
}

Device::Device() {
    BoundState::Reset();
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    // Rows of pixels may then have any byte length, not just multiples of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Device::Composite(Compositing compositing) {
    if (std::exchange(_compositing, compositing) == compositing) return;
    glDepthMask(compositing == Compositing::Replace);
    switch (compositing) {
        case Compositing::Replace: BoundState::Enable(GL_BLEND, false); return;
        case Compositing::Alpha:
            // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.75, where
            // GL_SRC_ALPHA would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Compositing::Add: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case Compositing::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
    BoundState::Enable(GL_BLEND, true);
}

void Device::Clear(Color color) {
    // glClear obeys the depth mask, so after a blended draw the depth would stay uncleared without
    // this.
    Composite(Compositing::Replace);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Device::ClearDepth() {
    Composite(Compositing::Replace);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Device::DrawIndexed(IndexRange range) {
    BoundState::NoteDraw(_compositing);
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.first * sizeof(std::uint32_t)));
    ++_statistics.drawCalls;
    _statistics.triangles += range.count / 3;
}

void Device::DrawGeneratedStrip(int vertexCount) {
    BoundState::BindVertexArray(_noAttributes.Name());
    BoundState::NoteDraw(_compositing);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, vertexCount);
    ++_statistics.drawCalls;
    // Each vertex after the second adds a triangle, so 50 vertices make 48.
    _statistics.triangles += vertexCount - 2;
}

void Device::DrawTriangle() {
    BoundState::NoteDraw(_compositing);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_statistics.drawCalls;
    ++_statistics.triangles;
}

void Device::Add(const DrawStatistics& statistics) { _statistics += statistics; }

DrawStatistics Device::TakeStatistics() {
    BoundState::TakeCounts(_statistics);
    return std::exchange(_statistics, {});
}

} // namespace engine
