#pragma once

#include "engine/assets/assets.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

/// How a draw meets what is already in the picture.
enum class Compositing { Replace, Alpha, Add, Premultiplied };
ENGINE_ENUM(Compositing, Replace, Alpha, Add, Premultiplied)

/// A mix of program and render state that a draw hands the graphics driver. A driver may build its shaders anew for
/// each mix that it first meets, which takes a software driver up to a tenth of a second.
struct DrawState {
    /// The shader's file and its ShaderFeature bits.
    std::string shader;
    int features = 0;
    /// Only Replace writes depth.
    Compositing compositing = Compositing::Replace;
    bool depthTest = false;
    bool writesColor = true;
    bool polygonOffset = false;
    /// Into a texture, such as the picture that effects are drawn into, rather than the window.
    bool intoPicture = false;
    /// How the bound texture is sampled, as words: "rgba" or "alpha", then any of "mipmapped", "repeat", "npot-width"
    /// and "npot-height". Empty when the program samples none.
    std::string texture;
    /// The vertex attributes by location, "-" for one that is off: width and type ("3f", "4ub", "4us"), and for an
    /// interleaved one "@offset/stride". Empty when none is fed.
    std::string vertices;

    auto operator<=>(const DrawState&) const = default;

    ENGINE_RECORD(DrawState, (shader, features, compositing, depthTest, writesColor, polygonOffset, intoPicture,
                              texture, vertices))
};

/// The mixes that play draws, from configs/draw_states.json, which `playtest --record-draw-states` writes. The warm-up
/// behind a loading screen draws each, so that the driver builds them there.
class DrawStates : public Asset {
public:
    static const DrawStates& Current();
    /// The text of such a file, a line for each state.
    static std::string Text(std::span<const DrawState> states);
    /// One state as such a file gives it.
    static Json Describe(const DrawState& state);

    const std::vector<DrawState>& States() const { return _states; }

private:
    void Validate() const override;

    std::vector<DrawState> _states;

    ENGINE_ASSET(DrawStates, (Asset), (_states))
};

} // namespace engine
