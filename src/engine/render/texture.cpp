/*
 * Keeps an image's pixels in memory and makes the driver's copy on demand. Bind creates that copy
 * if there is none, then sends what was written since the last upload, so Write itself makes no
 * driver calls. OnDriver lists the textures for which a copy was made, and the release calls walk
 * that list to free copies that can be made again from _encoded or _written.
 */
#include "engine/render/texture.h"

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/render/gl/bound_state.h"
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <unordered_set>

namespace engine {
namespace {

/// The textures that have a copy on the driver, and how many times ReleaseUndrawn has run.
struct OnDriver {
    // Raw pointers, so the destructor must take its texture out before the memory goes.
    std::unordered_set<const Texture*> textures;
    unsigned round = 0;
};

} // namespace

std::unique_ptr<Texture> Texture::Load(const std::string& path) {
    const std::string bytes = Content::Read(path);
    const std::span encoded(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // A full decode is paid for only while content is being checked; otherwise damaged pixels show
    // up in Decode, at the first draw.
    Require(Picture::IsWhole(encoded) && (!Content::IsChecking() || Picture::Decode(encoded)), "the image is damaged");
    return std::make_unique<Texture>(encoded, EWrap::Clamp);
}

Texture::Texture(std::span<const std::uint8_t> encoded, EWrap wrap)
    : _wrap(wrap), _encoded(encoded.begin(), encoded.end()) {
    const auto size = Picture::Measure(encoded);
    Require(size.has_value(), "this is not an image of a size that can be drawn");
    _size = *size;
}

Texture::Texture(int width, int height, ETextureFormat format, ECopy copy)
    : _size(Math::Max(width, 1), Math::Max(height, 1)), _format(format), _copy(copy) {}

Texture::~Texture() {
    // Goes through the pointer rather than Global because a texture may be destroyed when there is
    // no OnDriver.
    if (OnDriver* onDriver = globalInstance<OnDriver>) onDriver->textures.erase(this);
}

// Bind stamps a texture with the current round. One drawn in round 3 survives the call that ends
// round 3; if it is not drawn in round 4, the next call frees it.
void Texture::ReleaseUndrawn() {
    OnDriver& onDriver = Global<OnDriver>();
    ReleaseWhere([&onDriver](const Texture& texture) { return texture._drawnInRound != onDriver.round; });
    ++onDriver.round;
}

void Texture::ReleaseUndrawnPictures(double seconds) {
    ReleaseWhere([seconds](const Texture& texture) {
        return texture._isPicture && !texture._isHeld && Time::RealNow() - texture._drawnAt > seconds;
    });
}

void Texture::ReleaseWhere(const std::function<bool(const Texture&)>& isUndrawn) {
    std::erase_if(Global<OnDriver>().textures, [&isUndrawn](const Texture* texture) {
        // The copy is already gone, so only the entry is dropped. Create lists the texture again.
        if (!texture->_handle) return true;
        if (!isUndrawn(*texture) || !texture->CanBeMadeAgain()) return false;
        texture->_handle = GpuHandle();
        // A hold covers one driver copy and does not pass to the next.
        texture->_isHeld = false;
        return true;
    });
}

size_t Texture::BytesOnDriver() {
    size_t bytes = 0;
    for (const Texture* texture : Global<OnDriver>().textures) {
        if (texture->_handle) bytes += texture->DriverBytes();
    }
    return bytes;
}

size_t Texture::DriverBytes() const {
    const size_t level = RowBytes(_size.x) * static_cast<size_t>(_size.y);
    // Each mipmap level has a quarter of the pixels of the one above, and 1 + 1/4 + 1/16 + ...
    // approaches 4/3. A 256 by 256 image takes 262144 bytes, or 349525 with its mipmaps.
    return _encoded.empty() ? level : level * 4 / 3;
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    // Compares with _size.x - x instead of adding x + width, which could overflow. Once x is known
    // not to be negative, the subtraction cannot.
    const bool isInside =
        x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= _size.x - x && height <= _size.y - y;
    Require(_encoded.empty() && isInside && pixels.size() == RowBytes(width) * height, "the pixels do not fit");
    if (_copy == ECopy::DriverOnly) {
        _pending.push_back({x, y, width, height, {pixels.begin(), pixels.end()}});
        return;
    }
    // The first write allocates the whole image as zeros; later ones leave the size as it is.
    _written.resize(RowBytes(_size.x) * _size.y);
    for (int row = 0; row < height; ++row) {
        std::ranges::copy(pixels.subspan(row * RowBytes(width), RowBytes(width)),
                          _written.data() + (y + row) * RowBytes(_size.x) + RowBytes(x));
    }
    // One range covers all the unsent writes: rows 10 to 20 and then 40 to 50 give 10 to 50, and
    // the rows between are sent again unchanged. An empty range must not take part in the minimum,
    // or its 0 would always win.
    _firstStaleRow = _firstStaleRow < _staleRowsEnd ? Math::Min(_firstStaleRow, y) : y;
    _staleRowsEnd = Math::Max(_staleRowsEnd, y + height);
}

Picture Texture::Decode() const {
    if (auto picture = Picture::Decode(_encoded)) return std::move(*picture);
    // Only damage that the load cannot see without decoding, inside the compressed pixels, comes this far.
    const std::string fault = fmt::format("{}: the image is damaged", Path().empty() ? "a model's texture" : Path());
    Log::Error("{}", fault);
    Assets::Report(fault);
    return {1, 1, {Color32(255, 0, 255, 255)}};
}

void Texture::Bind() const {
    // Must come before the uploads: Create marks all the kept rows as stale, so a copy made again
    // gets the whole image and not just the latest writes.
    if (!_handle) Create();
    BoundState::BindTexture(_handle.Name());
    _drawnInRound = Global<OnDriver>().round;
    _drawnAt = Time::RealNow();
    if (_firstStaleRow < _staleRowsEnd) UploadWritten();
    if (!_pending.empty()) UploadPending();
}

void Texture::Ready() const {
    if (!Graphics::IsDrawing()) return;
    Bind();
    Hold();
}

void Texture::BindPicture() const {
    Bind();
    _isPicture = true;
}

void Texture::BeginDrawing(int samples) {
    _isDrawnInto = true;
    if (!_handle) Create();
    // GL leaves the result undefined when a texture is sampled while it is being drawn into, so it
    // must not stay bound.
    BoundState::BindTexture(0);
    _target.Begin(_handle.Name(), _size, samples);
}

void Texture::Create() const {
    _handle = GpuHandle(GpuHandle::Kind::Texture);
    Global<OnDriver>().textures.insert(this);
    // The writes already uploaded went to an earlier copy, and _pending no longer has them.
    if (_hasUploadedWrites) _hasLostWrites = true;
    BoundState::BindNewTexture(_handle.Name());
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, _wrap == EWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // GL's default filter expects mipmaps, which a written texture does not have. UploadEncoded
    // replaces this once it has made them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    BoundState::NoteTexture(_handle.Name(), Sampling());
    if (!_encoded.empty()) return UploadEncoded();

    glTexStorage2D(GL_TEXTURE_2D, 1, _format == ETextureFormat::Rgba ? GL_RGBA8 : GL_R8, _size.x, _size.y);
    // The single byte arrives in the red channel. A byte of 255 is sampled as opaque white, and 0
    // as white with no alpha.
    if (_format == ETextureFormat::Alpha) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    _firstStaleRow = 0;
    _staleRowsEnd = _written.empty() ? 0 : _size.y;
}

std::string Texture::Sampling() const {
    // A power of two shares no bit with the number below it: 64 & 63 is 0, while 100 & 99 is 96.
    const auto isPowerOfTwo = [](int side) { return (side & (side - 1)) == 0; };
    std::string words = _format == ETextureFormat::Rgba ? "rgba" : "alpha";
    if (!_encoded.empty()) words += " mipmapped";
    if (_wrap == EWrap::Repeat) words += " repeat";
    if (!isPowerOfTwo(_size.x)) words += " npot-width";
    if (!isPowerOfTwo(_size.y)) words += " npot-height";
    return words;
}

void Texture::UploadEncoded() const {
    BoundState::NoteTextureUpload();
    const Picture picture = Decode();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::UploadWritten() const {
    BoundState::NoteTextureUpload();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstStaleRow, _size.x, _staleRowsEnd - _firstStaleRow,
                    _format == ETextureFormat::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                    &_written[_firstStaleRow * RowBytes(_size.x)]);
    _firstStaleRow = _staleRowsEnd = 0;
}

void Texture::UploadPending() const {
    BoundState::NoteTextureUpload();
    // In the order of writing, so that where rectangles overlap the later one wins.
    for (const PendingWrite& write : _pending) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, write.x, write.y, write.width, write.height,
                        _format == ETextureFormat::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, write.pixels.data());
    }
    _pending.clear();
    _hasUploadedWrites = true;
}

} // namespace engine
