#pragma once

#include "engine/core/math.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace viewer {

extern const char* const Usage;

/// The command line; `Usage` says what each option means.
struct ViewerOptions {
    /// Throws on an argument that it does not understand.
    static ViewerOptions Parse(std::span<char* const> arguments);

    std::vector<std::string> subjects;
    std::string output = "view.png";
    std::string content;
    std::string stage;
    std::string clip;
    std::string clipFile;
    std::vector<std::string> hidden;
    std::vector<float> times{0};
    engine::Vector2Int size{540, 960};
    int columns = 0;
    int quality = 2;
    int timedFrames = 0;
    float yaw = 25;
    float pitch = 12;
    std::optional<float> fieldOfView;
    std::optional<engine::Vector3> eye;
    std::optional<engine::Vector3> target;
};

} // namespace viewer
