#pragma once

#include "prelude.h"

namespace foundation {

class ProjectConfig;

/// Applies the project's input, quality and log settings at launch.
class ProjectController final : public Object, public IInitializable {
public:
    explicit ProjectController(const ProjectConfig& config) : _config(config) {}

    void Initialize() override;
    bool IsDevMode() const;

private:
    const ProjectConfig& _config;
};

} // namespace foundation
