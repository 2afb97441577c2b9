/*
 * Remembers what the driver was last told and skips calls that would change nothing, counting some
 * of those that get through. Beside the bindings it keeps descriptions of programs, textures and
 * vertex arrays under their GL names. NoteDraw joins these with the current switches into a
 * DrawState, which is recorded for a file or checked off as met. All of it lives in one global
 * State, so bindings changed behind its back would leave it wrong.
 */
#include "engine/render/gl/bound_state.h"

#include "engine/core/global.h"

#include <array>
#include <charconv>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>
#include <utility>

namespace engine::BoundState {
namespace {

constexpr std::array<GLenum, 5> CAPABILITIES{GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_POLYGON_OFFSET_FILL,
                                             GL_SCISSOR_TEST};

struct ProgramName {
    std::string shader;
    unsigned features = 0;
    // Whether the program reads a texture; if not, a texture left bound is kept out of the draw's
    // description.
    bool samples = false;
};

/// An unknown value is none at all, so that the first call always reaches the driver.
struct State {
    std::optional<unsigned> program;
    std::optional<unsigned> texture;
    std::optional<unsigned> vertexArray;
    std::array<std::optional<bool>, CAPABILITIES.size()> capabilities;
    std::optional<GLenum> frontFace;
    std::optional<DepthSlice> depthSlice;
    bool isIntoPicture = false;
    // Not optional like the others: it starts as true, which is GL's initial colour mask.
    bool writesColor = true;
    DrawStatistics counts;

    // What draws hand the driver, and the mixes recorded or met.
    std::unordered_map<unsigned, ProgramName> programs;
    std::unordered_map<unsigned, std::string> textures;
    std::unordered_map<unsigned, VertexLayout> layouts;
    bool isRecording = false;
    std::set<DrawState> recorded;
    bool isMeeting = false;
    int newMet = 0;
    // Outlives a switch of isMeeting, so a mix counts as new once until Reset.
    std::set<DrawState> met;
};

// Read in both directions, by TypeName for writing and by ReadAttribute for parsing, so the two
// agree.
constexpr std::array<std::pair<GLenum, std::string_view>, 3> TYPE_NAMES{
    {{GL_FLOAT, "f"}, {GL_UNSIGNED_BYTE, "ub"}, {GL_UNSIGNED_SHORT, "us"}}};

std::string_view TypeName(GLenum type) {
    for (const auto& [each, name] : TYPE_NAMES) {
        if (each == type) return name;
    }
    return "?";
}

// Takes the number off the front of the text; on failure the text stays as it was.
bool ReadNumber(std::string_view& text, auto& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) return false;
    text.remove_prefix(end - text.data());
    return true;
}

// Reads one word of a layout. "3f@12/32" gives width 3, then type "f" up to the '@', offset 12 and
// stride 32; nothing may follow. A plain "3f" ends after the type. A written stride must be above
// 0, as Describe leaves out the whole suffix otherwise.
std::optional<AttributeFormat> ReadAttribute(std::string_view word) {
    AttributeFormat format;
    if (!ReadNumber(word, format.width) || format.width < 1 || format.width > 4) return std::nullopt;
    const size_t at = word.find('@');
    const std::string_view type = word.substr(0, at);
    const auto named = std::ranges::find(TYPE_NAMES, type, &std::pair<GLenum, std::string_view>::second);
    if (named == TYPE_NAMES.end()) return std::nullopt;
    format.type = named->first;
    if (at == word.npos) return format;
    word.remove_prefix(at + 1);
    if (!ReadNumber(word, format.offset) || !word.starts_with('/')) return std::nullopt;
    word.remove_prefix(1);
    if (!ReadNumber(word, format.stride) || !word.empty() || format.stride <= 0) return std::nullopt;
    return format;
}

State& Current() { return Global<State>(); }

template <class T>
bool Change(std::optional<T>& known, T value) {
    // An empty optional equals no value, so an unknown state is always passed on.
    if (known == value) return false;
    known = value;
    return true;
}

// Gives the size of the table for a capability that is not tracked, so a caller with an arbitrary
// one must check before indexing.
size_t CapabilityIndex(GLenum capability) {
    for (size_t i = 0; i < CAPABILITIES.size(); ++i) {
        if (CAPABILITIES[i] == capability) return i;
    }
    return CAPABILITIES.size();
}

// Puts together the mix that a draw would use now. Switches not yet set count as off, and a
// program, texture or vertex array that was never noted leaves its fields at their defaults.
DrawState CurrentDraw(const State& state, Compositing compositing) {
    DrawState draw{.compositing = compositing,
                   .depthTest = state.capabilities[CapabilityIndex(GL_DEPTH_TEST)].value_or(false),
                   .writesColor = state.writesColor,
                   .polygonOffset = state.capabilities[CapabilityIndex(GL_POLYGON_OFFSET_FILL)].value_or(false),
                   .intoPicture = state.isIntoPicture};
    bool samples = false;
    if (const auto program = state.program ? state.programs.find(*state.program) : state.programs.end();
        program != state.programs.end()) {
        draw.shader = program->second.shader;
        draw.features = static_cast<int>(program->second.features);
        samples = program->second.samples;
    }
    if (const auto texture = state.texture ? state.textures.find(*state.texture) : state.textures.end();
        samples && texture != state.textures.end()) {
        draw.texture = texture->second;
    }
    if (const auto layout = state.vertexArray ? state.layouts.find(*state.vertexArray) : state.layouts.end();
        layout != state.layouts.end()) {
        draw.vertices = Describe(layout->second);
    }
    return draw;
}

} // namespace

// Makes bindings and switches unknown again and drops the noted names and the met mixes. Counts,
// recorded mixes and both modes carry over. The new value is complete before it is assigned, so
// moving `recorded` out of the old one is sound.
void Reset() {
    State& state = Current();
    state = {.counts = state.counts,
             .isRecording = state.isRecording,
             .recorded = std::move(state.recorded),
             .isMeeting = state.isMeeting};
}

// GL may give a deleted name to a new object. If the old binding were still remembered, binding
// the new object would be skipped, and the old description would pass for its own.
void Forget(GpuHandle::Kind kind, unsigned name) {
    // Objects are also deleted while the application ends, after its state is gone.
    if (!globalInstance<State>) return;
    State& state = Current();
    const auto forget = [name](std::optional<unsigned>& bound) {
        if (bound == name) bound.reset();
    };
    if (kind == GpuHandle::Kind::Program) forget(state.program), state.programs.erase(name);
    if (kind == GpuHandle::Kind::Texture) forget(state.texture), state.textures.erase(name);
    if (kind == GpuHandle::Kind::VertexArray) forget(state.vertexArray), state.layouts.erase(name);
}

std::string Describe(const VertexLayout& layout) {
    std::string text;
    // Found from the back, so attributes that are off after the last used one are not written.
    // Those in between become "-": with only locations 0 and 2 in use, the text may read "3f -
    // 4ub".
    const auto last = std::ranges::find_if(layout.rbegin(), layout.rend(), [](auto& each) { return each.width > 0; });
    for (auto format = layout.begin(); format != last.base(); ++format) {
        if (!text.empty()) text += ' ';
        if (format->width == 0) {
            text += '-';
            continue;
        }
        text += std::to_string(format->width);
        text += TypeName(format->type);
        if (format->stride > 0) text += '@' + std::to_string(format->offset) + '/' + std::to_string(format->stride);
    }
    return text;
}

// The reverse of Describe. An empty text is a valid layout with nothing set; too many words or a
// malformed one give none.
std::optional<VertexLayout> ReadLayout(std::string_view text) {
    VertexLayout layout;
    std::istringstream words{std::string(text)};
    size_t location = 0;
    for (std::string word; words >> word; ++location) {
        if (location == layout.size()) return std::nullopt;
        if (word == "-") continue;
        const std::optional<AttributeFormat> format = ReadAttribute(word);
        if (!format) return std::nullopt;
        layout[location] = *format;
    }
    return layout;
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
    // Without this, a name equal to the remembered one would never reach the driver.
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
    // Capabilities outside the table skip this test, so each call for them reaches the driver and
    // is counted.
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
    // Foreground gets depths 0 to 0.0625 and World 0.0625 to 1, so nothing in the world comes out
    // nearer than the foreground.
    glDepthRangef(slice == DepthSlice::Foreground ? 0 : BOUNDARY, slice == DepthSlice::World ? 1 : BOUNDARY);
}

void DrawInto(bool isPicture) { Current().isIntoPicture = isPicture; }

void WriteColor(bool isOn) {
    State& state = Current();
    if (std::exchange(state.writesColor, isOn) == isOn) return;
    glColorMask(isOn, isOn, isOn, isOn);
}

void NoteProgram(unsigned program, const std::string& shader, unsigned features, bool samples) {
    Current().programs[program] = {shader, features, samples};
}

void NoteTexture(unsigned texture, std::string sampling) { Current().textures[texture] = std::move(sampling); }

void NoteAttribute(unsigned attribute, const AttributeFormat& format) {
    State& state = Current();
    // Belongs to the vertex array bound through this code, so the binding must come first;
    // otherwise the note is dropped.
    if (state.vertexArray && attribute < VertexLayout().size()) state.layouts[*state.vertexArray][attribute] = format;
}

void RecordDraws(bool isOn) { Current().isRecording = isOn; }

// Empties the record and returns it sorted without duplicates, as the set keeps it.
std::vector<DrawState> TakeRecordedDraws() {
    std::set<DrawState> recorded = std::exchange(Current().recorded, {});
    return {recorded.begin(), recorded.end()};
}

void MeetDraws(bool isOn) {
    State& state = Current();
    state.isMeeting = isOn;
    // Zeroed when switching off as well, so NewDrawsMet has to be read before that.
    state.newMet = 0;
}

int NewDrawsMet() { return Current().newMet; }

bool HasMet(const DrawState& draw) { return Current().met.contains(draw); }

void NoteDraw(Compositing compositing) {
    State& state = Current();
    // Leaves early in ordinary play, since describing a draw builds strings.
    if (!state.isRecording && !state.isMeeting) return;
    DrawState draw = CurrentDraw(state, compositing);
    if (state.isMeeting) {
        // Adds 1 only if the set did not hold the mix yet. Meeting takes precedence: while it is
        // on, nothing is recorded.
        state.newMet += state.met.insert(draw).second;
    } else {
        state.recorded.insert(std::move(draw));
    }
}

void NoteProgramBuilt() {
    // The driver prepares both stages of a program, which takes it as long as a few mixes; an image takes as long as
    // one to decode.
    constexpr int MIXES_A_PROGRAM = 4;
    State& state = Current();
    ++state.counts.programsBuilt;
    // A program built and then drawn with in a new mix adds 4 + 1 = 5.
    if (state.isMeeting) state.newMet += MIXES_A_PROGRAM;
}
void NoteTextureUpload() {
    State& state = Current();
    ++state.counts.textureUploads;
    state.newMet += state.isMeeting;
}
void NoteMeshUpload() { ++Current().counts.meshUploads; }

// Adds to the caller's totals and starts again from zero, so no count is handed out twice.
void TakeCounts(DrawStatistics& statistics) { statistics += std::exchange(Current().counts, {}); }

} // namespace engine::BoundState
