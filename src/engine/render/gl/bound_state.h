#pragma once

#include "engine/render/draw_state.h"
#include "engine/render/draw_statistics.h"
#include "engine/render/gl/depth_slice.h"
#include "engine/render/gl/gpu_handle.h"

#include <GLES3/gl3.h>

#include <array>
#include <optional>
#include <string_view>

namespace engine {

/// What the current context has bound and switched on, so that a draw changes only what differs. It counts the
/// changes that reach the driver, and the work that a frame hands it beyond drawing.
namespace BoundState {

/// How one vertex attribute is fed; a width of 0 is off.
struct AttributeFormat {
    int width = 0;
    GLenum type = GL_FLOAT;
    int stride = 0;
    size_t offset = 0;

    bool operator==(const AttributeFormat&) const = default;
};
/// By location.
using VertexLayout = std::array<AttributeFormat, 8>;

/// As DrawState::vertices has it, and back; none when the text is no layout.
std::string Describe(const VertexLayout& layout);
std::optional<VertexLayout> ReadLayout(std::string_view text);

/// Nothing is known of a new context, and it has met no mix of program and render state.
void Reset();
/// A deleted object leaves its binding, and its name may come back for another.
void Forget(GpuHandle::Kind kind, unsigned name);

void UseProgram(unsigned program);
void BindTexture(unsigned texture);
void BindVertexArray(unsigned array);
/// For an object that has just been made: binds it whatever is thought to be bound.
void BindNewTexture(unsigned texture);
void BindNewVertexArray(unsigned array);

/// For GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_POLYGON_OFFSET_FILL and GL_SCISSOR_TEST.
void Enable(GLenum capability, bool isOn);
void FrontFace(GLenum winding);
void UseDepthSlice(DepthSlice slice);

/// Into the window, or into a texture.
void DrawInto(bool isPicture);
void WriteColor(bool isOn);

/// What draws of a program, a texture or the bound vertex array hand the driver (see DrawState).
void NoteProgram(unsigned program, const std::string& shader, unsigned features, bool samples);
void NoteTexture(unsigned texture, std::string sampling);
void NoteAttribute(unsigned attribute, const AttributeFormat& format);
/// While on, each draw's mix of program and render state is kept, once; off, they are given and forgotten.
void RecordDraws(bool isOn);
std::vector<DrawState> TakeRecordedDraws();
/// While on, each draw's mix is also noted as met in this context, and counted when it is new; a program built counts
/// as a few, and a texture taken in as one.
void MeetDraws(bool isOn);
int NewDrawsMet();
bool HasMet(const DrawState& state);
/// For each draw.
void NoteDraw(Compositing compositing);

void NoteProgramBuilt();
void NoteTextureUpload();
void NoteMeshUpload();
/// Adds what was counted since the last call.
void TakeCounts(DrawStatistics& statistics);

} // namespace BoundState
} // namespace engine
