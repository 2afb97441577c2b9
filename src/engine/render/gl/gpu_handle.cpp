/*
 * Creates and deletes OpenGL objects, and stamps each with the number of the context it was made
 * in. A handle is live only while its stamp equals the current number, so raising that number
 * orphans all older handles at once without visiting them.
 */
#include "engine/render/gl/gpu_handle.h"

#include "engine/render/gl/bound_state.h"

#include <GLES3/gl3.h>

#include <utility>

namespace engine {
namespace {

// Starts at 1 because an empty handle carries context 0 and must test false.
unsigned currentContext = 1;

} // namespace

GpuHandle::GpuHandle(Kind kind) : _context(currentContext), _kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    }
}

GpuHandle::GpuHandle(GpuHandle&& other) noexcept { *this = std::move(other); }

// Swapping hands this handle's old object to the other, whose destructor deletes it later.
GpuHandle& GpuHandle::operator=(GpuHandle&& other) noexcept {
    std::swap(_name, other._name);
    std::swap(_context, other._context);
    std::swap(_kind, other._kind);
    return *this;
}

GpuHandle::~GpuHandle() {
    // After a context loss the same name may belong to a new object, so a stale handle must not
    // delete it.
    if (!*this) return;
    BoundState::Forget(_kind, _name);
    switch (_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
    }
}

GpuHandle::operator bool() const { return _context == currentContext; }

void GpuHandle::ContextLost() {
    ++currentContext;
    BoundState::Reset();
}

} // namespace engine
