/*
 * Sets up the whole GL state that a DrawState describes and draws one triangle of zeroed vertices
 * with it. The state's texture and vertices are texts, which serve both as a description to parse
 * and as the key under which the resulting GL object is kept. A text seen for the first time is
 * turned into a texture or vertex array, and later draws bind that object again. The vertex arrays
 * share one buffer of zeros, made when the first of them is needed.
 */
#include "engine/render/gl/stand_in_draw.h"

#include "engine/render/gl/bound_state.h"
#include "engine/render/gl/device.h"
#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <sstream>
#include <vector>

namespace engine {
namespace {

/// Interleaved attributes keep their offsets from the start, as in play. Each of the others lies past them, as far from
/// the next as the blend shapes of a mesh in play, so that a driver does not read them as one.
constexpr size_t INTERLEAVED_ROOM = 1024;
constexpr size_t ATTRIBUTE_ROOM = 4096;
constexpr size_t ZERO_BYTES = INTERLEAVED_ROOM + BoundState::VertexLayout().size() * ATTRIBUTE_ROOM;

// Fills the texture bound to GL_TEXTURE_2D, so the new texture must be bound first. Words it does
// not know are skipped, and an empty text gives a clamped 4 by 4 RGBA texture without mipmaps.
void Sample(const std::string& sampling) {
    bool isAlpha = false, isMipmapped = false, repeats = false;
    int width = 4, height = 4;
    std::istringstream words(sampling);
    for (std::string word; words >> word;) {
        isAlpha |= word == "alpha";
        isMipmapped |= word == "mipmapped";
        repeats |= word == "repeat";
        if (word == "npot-width") width = 3;
        if (word == "npot-height") height = 3;
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // Four bytes a texel also cover the alpha case, where a row of 3 one-byte texels may be padded
    // to 4.
    const std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    if (isAlpha) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
        // The single stored channel is read as alpha and the colour as 1.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    if (isMipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    // GL's default minifying filter needs mipmaps; without this line a texture lacking them would
    // be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isMipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

} // namespace

void StandInDraw::Draw(const DrawState& state) {
    Program* program = Assets::Load<Shader>(state.shader).Compiled(static_cast<unsigned>(state.features));
    // Leaves before any state is touched.
    if (!program) return;
    program->Use();
    BoundState::Enable(GL_DEPTH_TEST, state.depthTest);
    BoundState::Enable(GL_POLYGON_OFFSET_FILL, state.polygonOffset);
    BoundState::WriteColor(state.writesColor);
    _device.Composite(state.compositing);
    if (!state.texture.empty()) BoundState::BindTexture(Texture(state.texture));
    BoundState::BindVertexArray(VertexArray(state.vertices));
    _device.DrawTriangle();
    // What draws next takes these as off and on.
    BoundState::Enable(GL_POLYGON_OFFSET_FILL, false);
    BoundState::WriteColor(true);
}

unsigned StandInDraw::Texture(const std::string& sampling) {
    // An entry whose handle tests false counts as absent; the assignment at the end then replaces
    // it.
    if (const auto made = _textures.find(sampling); made != _textures.end() && made->second) return made->second.Name();
    GpuHandle texture(GpuHandle::Kind::Texture);
    BoundState::BindNewTexture(texture.Name());
    Sample(sampling);
    BoundState::NoteTexture(texture.Name(), sampling);
    return (_textures[sampling] = std::move(texture)).Name();
}

unsigned StandInDraw::VertexArray(const std::string& vertices) {
    if (const auto made = _arrays.find(vertices); made != _arrays.end() && made->second) return made->second.Name();
    if (!_zeros) {
        _zeros = GpuHandle(GpuHandle::Kind::Buffer);
        glBindBuffer(GL_ARRAY_BUFFER, _zeros.Name());
        const std::vector<std::byte> zeros(ZERO_BYTES);
        glBufferData(GL_ARRAY_BUFFER, zeros.size(), zeros.data(), GL_STATIC_DRAW);
    }
    GpuHandle array(GpuHandle::Kind::VertexArray);
    BoundState::BindNewVertexArray(array.Name());
    // A vertex array records the array buffer bound when an attribute is set, and binding the
    // array does not restore that buffer.
    glBindBuffer(GL_ARRAY_BUFFER, _zeros.Name());
    const BoundState::VertexLayout layout = BoundState::ReadLayout(vertices).value_or(BoundState::VertexLayout{});
    for (unsigned location = 0; location < layout.size(); ++location) {
        const BoundState::AttributeFormat& format = layout[location];
        if (format.width == 0) continue;
        // An attribute at location 2 without a stride starts at 1024 + 2 * 4096 = 9216.
        const size_t offset = format.stride > 0 ? format.offset : INTERLEAVED_ROOM + location * ATTRIBUTE_ROOM;
        // Leaves out an attribute whose three vertices, with 16 bytes to spare, would run past the
        // zeros.
        if (offset + 3 * static_cast<size_t>(format.stride) + 16 > ZERO_BYTES) continue;
        EnableAttribute(location, format.width, format.type, format.stride, offset);
    }
    return (_arrays[vertices] = std::move(array)).Name();
}

} // namespace engine
