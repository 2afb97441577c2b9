#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace playtest {

/// The command line.
struct Options {
    enum class EMode { None, Help, Levels, Script, Monkey, Spree, Crowd };

    static const char* const USAGE;

    /// Throws on an argument that it does not understand.
    static Options Parse(std::span<char*> arguments);

    EMode mode = EMode::None;
    /// Levels to win, seconds to play or zombies to keep alive.
    int amount = 0;
    std::string script;

    std::string dataFolder;
    std::string contentFolder;
    int seed = 1;
    int framesPerSecond = 60;
    int width = 540;
    int height = 960;
    std::string report;
    std::string shotsFolder;
    std::string soundFile;
    std::optional<int> fromLevel;
    std::string weapon;
    /// With --spree, the video that it goes after, by the placement under which analytics hears of it.
    std::string video;
    bool allowsErrors = false;
    bool hasDeveloperPanel = false;
    bool isVerbose = false;
    bool spendsMoney = true;
    bool drawsEveryFrame = false;
    /// Drawn runs start the graphics driver with an empty shader cache of their own, as on a first launch, unless
    /// this keeps the machine's.
    bool keepsShaderCache = false;
    /// The render pipeline's quality level that drawn frames use.
    int quality = 0;
    /// Where to write the mixes of program and render state that the run drew; implies drawing every frame.
    std::string drawStatesFile;
    /// How many of the commonest call stacks of allocations in quiet frames to print; none are traced at 0.
    int allocationStacks = 0;
};

} // namespace playtest
