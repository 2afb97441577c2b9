#pragma once

#include "engine/assets/assets.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/picture.h"

#include <cstdint>
#include <span>
#include <vector>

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
    /// Whether written pixels are also kept here, so that the driver's copy can be made again. Those of a driver-only
    /// texture are lost with the graphics context, which HasLostWrites tells.
    enum class ECopy { Kept, DriverOnly };

    static std::unique_ptr<Texture> Load(const std::string& path);

    /// From the bytes of a PNG or JPEG file. Throws when they are neither.
    Texture(std::span<const std::uint8_t> encoded, EWrap wrap);
    /// Transparent, to be written or drawn to.
    Texture(int width, int height, ETextureFormat format = ETextureFormat::Rgba, ECopy copy = ECopy::Kept);
    ~Texture() override;

    Vector2Int Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }

    /// Replaces a rectangle, measured from the top left, of a texture that is not from a file. Throws when the
    /// rectangle or the number of bytes does not fit.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    /// The pixels of a texture from a file; one magenta pixel, after a logged error, when they are damaged.
    Picture Decode() const;

    /// A driver-only texture whose written pixels went with the graphics context.
    bool HasLostWrites() const { return _hasLostWrites || (_hasUploadedWrites && !_handle); }

    bool IsOnDriver() const { return static_cast<bool>(_handle); }
    /// Keeps the driver's copy through ReleaseUndrawnPictures, for as long as ReleaseUndrawn keeps it.
    void Hold() const { _isHeld = true; }
    /// Hands the texture to the driver now, as drawing it would, and holds it: for what is not drawn yet but must not
    /// wait for its first draw. Nothing while nothing is drawn.
    void Ready() const;
    /// Frees the driver's copy of every texture that it can make again (from a file, or written and kept) and that has
    /// not been drawn since the last call. A freed copy is made again when next drawn.
    static void ReleaseUndrawn();
    /// As ReleaseUndrawn, for the interface's pictures that are not held and have not been drawn for that many
    /// seconds, whatever the calls to ReleaseUndrawn.
    static void ReleaseUndrawnPictures(double seconds);
    /// What the driver holds for textures, mipmaps included.
    static size_t BytesOnDriver();

    // For the renderer.
    void Bind() const;
    /// Binds a picture of the interface.
    void BindPicture() const;
    void BeginDrawing(int samples);
    void EndDrawing() const { _target.End(); }

private:
    size_t RowBytes(int width) const { return static_cast<size_t>(width) * (_format == ETextureFormat::Rgba ? 4 : 1); }
    struct PendingWrite {
        int x, y, width, height;
        std::vector<std::uint8_t> pixels;
    };

    /// As DrawState::texture has it.
    std::string Sampling() const;
    bool CanBeMadeAgain() const { return !_encoded.empty() || (!_written.empty() && !_isDrawnInto); }
    size_t DriverBytes() const;
    static void ReleaseWhere(const std::function<bool(const Texture&)>& isUndrawn);
    void Create() const;
    void UploadEncoded() const;
    void UploadWritten() const;
    void UploadPending() const;

    Vector2Int _size{0};
    ETextureFormat _format = ETextureFormat::Rgba;
    EWrap _wrap = EWrap::Clamp;
    std::vector<std::uint8_t> _encoded;
    std::vector<std::uint8_t> _written;
    ECopy _copy = ECopy::Kept;
    /// The writes of a driver-only texture that the driver has yet to see.
    mutable std::vector<PendingWrite> _pending;
    mutable bool _hasUploadedWrites = false;
    mutable bool _hasLostWrites = false;
    bool _isDrawnInto = false;
    mutable bool _isHeld = false;

    mutable GpuHandle _handle;
    /// The rows that the driver has yet to see; none when the first is not above the end.
    mutable int _firstStaleRow = 0;
    mutable int _staleRowsEnd = 0;
    /// Of ReleaseUndrawn's calls, the one after which it was last drawn.
    mutable unsigned _drawnInRound = 0;
    mutable double _drawnAt = 0;
    mutable bool _isPicture = false;
    RenderTarget _target;
};

} // namespace engine
