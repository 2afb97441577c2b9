#pragma once

#include "engine/render/draw_statistics.h"
#include "engine/render/gl/depth_slice.h"
#include "engine/render/gl/gpu_handle.h"

#include <GLES3/gl3.h>

namespace engine {

/// What the current context has bound and switched on, so that a draw changes only what differs. It counts the
/// changes that reach the driver, and the work that a frame hands it beyond drawing.
namespace BoundState {

/// Nothing is known of a new context.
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

void NoteProgramBuilt();
void NoteTextureUpload();
void NoteMeshUpload();
/// Adds what was counted since the last call.
void TakeCounts(DrawStatistics& statistics);

} // namespace BoundState
} // namespace engine
