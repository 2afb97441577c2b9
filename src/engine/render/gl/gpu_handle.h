#pragma once

#include <cstdint>

namespace engine {

/// Owns one OpenGL object. It tests false, and deletes nothing, once the context that made it is gone.
class GpuHandle {
public:
    enum class Kind : std::uint8_t { Buffer, VertexArray, Texture, Program, Framebuffer, Renderbuffer };

    GpuHandle() = default;
    explicit GpuHandle(Kind kind);
    GpuHandle(GpuHandle&& other) noexcept;
    GpuHandle& operator=(GpuHandle&& other) noexcept;
    ~GpuHandle();

    explicit operator bool() const;
    unsigned Name() const { return _name; }

    /// Orphans every handle made so far.
    static void ContextLost();

private:
    unsigned _name = 0;
    unsigned _context = 0;
    Kind _kind = Kind::Buffer;
};

} // namespace engine
