#include "engine/render/gl/bound_state.h"

#include "engine/core/global.h"

#include <array>
#include <optional>
#include <utility>

namespace engine::BoundState {
namespace {

constexpr std::array<GLenum, 5> CAPABILITIES{GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_POLYGON_OFFSET_FILL,
                                             GL_SCISSOR_TEST};

/// An unknown value is none at all, so that the first call always reaches the driver.
struct State {
    std::optional<unsigned> program;
    std::optional<unsigned> texture;
    std::optional<unsigned> vertexArray;
    std::array<std::optional<bool>, CAPABILITIES.size()> capabilities;
    std::optional<GLenum> frontFace;
    std::optional<DepthSlice> depthSlice;
    DrawStatistics counts;
};

State& Current() { return Global<State>(); }

template <class T>
bool Change(std::optional<T>& known, T value) {
    if (known == value) return false;
    known = value;
    return true;
}

size_t CapabilityIndex(GLenum capability) {
    for (size_t i = 0; i < CAPABILITIES.size(); ++i) {
        if (CAPABILITIES[i] == capability) return i;
    }
    return CAPABILITIES.size();
}

} // namespace

void Reset() { Current() = {.counts = Current().counts}; }

void Forget(GpuHandle::Kind kind, unsigned name) {
    // Objects are also deleted while the application ends, after its state is gone.
    if (!globalInstance<State>) return;
    State& state = Current();
    const auto forget = [name](std::optional<unsigned>& bound) {
        if (bound == name) bound.reset();
    };
    if (kind == GpuHandle::Kind::Program) forget(state.program);
    if (kind == GpuHandle::Kind::Texture) forget(state.texture);
    if (kind == GpuHandle::Kind::VertexArray) forget(state.vertexArray);
}

void UseProgram(unsigned program) {
    State& state = Current();
    if (!Change(state.program, program)) return;
    glUseProgram(program);
    ++state.counts.programBinds;
}

void BindTexture(unsigned texture) {
    State& state = Current();
    if (!Change(state.texture, texture)) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    ++state.counts.textureBinds;
}

void BindVertexArray(unsigned array) {
    if (Change(Current().vertexArray, array)) glBindVertexArray(array);
}

void BindNewTexture(unsigned texture) {
    Current().texture.reset();
    BindTexture(texture);
}

void BindNewVertexArray(unsigned array) {
    Current().vertexArray.reset();
    BindVertexArray(array);
}

void Enable(GLenum capability, bool isOn) {
    State& state = Current();
    const size_t index = CapabilityIndex(capability);
    if (index < CAPABILITIES.size() && !Change(state.capabilities[index], isOn)) return;
    (isOn ? glEnable : glDisable)(capability);
    ++state.counts.switches;
}

void FrontFace(GLenum winding) {
    if (Change(Current().frontFace, winding)) glFrontFace(winding);
}

void UseDepthSlice(DepthSlice slice) {
    constexpr float BOUNDARY = 0.0625f;
    if (!Change(Current().depthSlice, slice)) return;
    glDepthRangef(slice == DepthSlice::Foreground ? 0 : BOUNDARY, slice == DepthSlice::World ? 1 : BOUNDARY);
}

void NoteProgramBuilt() { ++Current().counts.programsBuilt; }
void NoteTextureUpload() { ++Current().counts.textureUploads; }
void NoteMeshUpload() { ++Current().counts.meshUploads; }

void TakeCounts(DrawStatistics& statistics) { statistics += std::exchange(Current().counts, {}); }

} // namespace engine::BoundState
