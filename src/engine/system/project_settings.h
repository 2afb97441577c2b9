#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"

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

    ENGINE_ASSET(ProjectSettings, (),
                 (productName, identifier, version, layers, scenes, projectContext, damagedInstallScreen))
};

} // namespace engine
