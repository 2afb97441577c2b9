#pragma once

#include "engine/assets/assets.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/picture.h"

#include <cstdint>
#include <span>

namespace engine {

enum class ETextureFormat {
    Rgba,
    /// One byte a pixel, drawn as white with that alpha.
    Alpha,
};

/// An image to draw with, top row first. It is decoded, and handed to the graphics driver, when it is first drawn.
class Texture : public Asset {
public:
    enum class EWrap { Clamp, Repeat };

    static std::unique_ptr<Texture> Load(const std::string& path);

    /// From the bytes of a PNG or JPEG file. Throws when they are neither.
    Texture(std::span<const std::uint8_t> encoded, EWrap wrap);
    /// Transparent, to be written or drawn to.
    Texture(int width, int height, ETextureFormat format = ETextureFormat::Rgba);

    Vector2Int Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }

    /// Replaces a rectangle, measured from the top left, of a texture that is not from a file. Throws when the
    /// rectangle or the number of bytes does not fit.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    /// The pixels of a texture from a file; one magenta pixel, after a logged error, when they are damaged.
    Picture Decode() const;

    // For the renderer.
    void Bind() const;
    void BeginDrawing(int samples);
    void EndDrawing() const { _target.End(); }

private:
    size_t RowBytes(int width) const { return static_cast<size_t>(width) * (_format == ETextureFormat::Rgba ? 4 : 1); }
    void Create() const;
    void UploadEncoded() const;
    void UploadWritten() const;

    Vector2Int _size{0};
    ETextureFormat _format = ETextureFormat::Rgba;
    EWrap _wrap = EWrap::Clamp;
    std::vector<std::uint8_t> _encoded;
    std::vector<std::uint8_t> _written;

    mutable GpuHandle _handle;
    /// The rows that the driver has yet to see; none when the first is not above the end.
    mutable int _firstStaleRow = 0;
    mutable int _staleRowsEnd = 0;
    RenderTarget _target;
};

} // namespace engine
