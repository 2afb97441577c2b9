#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/system/preferences_file.h"

namespace engine {

/// configs/project.json: what the engine needs to know before any scene is loaded.
class ProjectSettings final : public Asset {
public:
    static const ProjectSettings& Get();

    void Validate() const override;

    std::string productName;
    std::string identifier;
    std::string version;
    std::vector<std::string> layers;
    /// By build index; the application starts with the first.
    std::vector<std::string> scenes;
    /// The project context's template.
    std::string projectContext;
    /// The template shown over everything when a file of the content is missing or damaged.
    std::string damagedInstallScreen;
    /// What the game can hold of the saved numbers that it counts on. A save that holds more is damaged.
    SavedRanges savedRanges;

    ENGINE_ASSET(ProjectSettings, (),
                 (productName, identifier, version, layers, scenes, projectContext, damagedInstallScreen, savedRanges))
};

} // namespace engine
