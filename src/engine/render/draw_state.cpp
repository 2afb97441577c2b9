/*
 * Loads, writes and checks the list of draw states. Text and Describe produce the JSON of the
 * file, while Validate tests each loaded entry against the shaders, the feature bits and the two
 * small word formats for textures and vertices. The vertex format is parsed by BoundState, which
 * also writes it.
 */
#include "engine/render/draw_state.h"

#include "engine/assets/fields.h"
#include "engine/assets/register.h"
#include "engine/core/global.h"
#include "engine/core/json.h"
#include "engine/render/gl/bound_state.h"
#include "engine/render/shader.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace engine {

ENGINE_REGISTER(DrawStates)

namespace {

// Nine feature bits, 0 to 8, so the highest valid combination is 511.
constexpr int ALL_FEATURES = (1 << 9) - 1;
constexpr int MOST_STRIDE = 256;

// The format must be the first word; the options after it may come in whatever order. "rgba
// repeat" passes, "repeat rgba" does not, nor does an empty text, which Validate lets through by
// itself.
bool IsSampling(const std::string& texture) {
    std::istringstream words(texture);
    std::string format;
    words >> format;
    if (format != "rgba" && format != "alpha") return false;
    for (std::string word; words >> word;) {
        if (word != "mipmapped" && word != "repeat" && word != "npot-width" && word != "npot-height") return false;
    }
    return true;
}

} // namespace

const DrawStates& DrawStates::Current() {
    struct Loaded {
        // Held in a global, so the asset is loaded once and its reference stays alive between
        // calls.
        Ref<DrawStates> states = Assets::Load<DrawStates>("configs/draw_states");
    };
    return *Global<Loaded>().states;
}

std::string DrawStates::Text(std::span<const DrawState> states) {
    std::string text = "{\n  \"$type\": \"DrawStates\",\n  \"_states\": [";
    for (const DrawState& state : states) {
        // The first element is told by its address and gets no comma before it.
        text += (&state == states.data() ? "\n    " : ",\n    ") + Describe(state).Dump();
    }
    return text + "\n  ]\n}\n";
}

Json DrawStates::Describe(const DrawState& state) {
    // Content names an enumerator, where a stored record gives its number.
    Json entry = ToJson(state);
    entry.Set("compositing", std::string(EnumName(state.compositing)));
    return entry;
}

void DrawStates::Validate() const {
    for (const DrawState& state : _states) {
        Require(Content::Exists(state.shader), fmt::format("there is no shader \"{}\"", state.shader));
        Assets::Load<Shader>(state.shader);
        // The mask rejects bits above the ninth: 512 fails, 511 passes.
        Require(state.features >= 0 && (state.features & ~ALL_FEATURES) == 0,
                fmt::format("{} has features that no shader knows", state.shader));
        Require(state.texture.empty() || IsSampling(state.texture),
                fmt::format("\"{}\" is not a way of sampling a texture", state.texture));
        const auto layout = BoundState::ReadLayout(state.vertices);
        // An unreadable layout stops at the first operand, before it is dereferenced.
        const bool fits = layout && std::ranges::all_of(*layout, [](auto& each) { return each.stride <= MOST_STRIDE; });
        Require(fits, fmt::format("\"{}\" is not a layout of vertices", state.vertices));
    }
}

} // namespace engine
