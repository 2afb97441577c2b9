/*
 * Declares an installer that carries a pathfinder template in its config and hands it to a static
 * helper, which fills the manager's sub-container.
 */
#pragma once

#include "engine/paths/pathfinder.h"
#include "prelude.h"

namespace foundation {

/// Binds the PathFinderManager, which keeps its pathfinder to itself.
class PathFinderInstaller final : public Installer {
public:
    struct Config {
        Template<Pathfinder> _pathfinderTemplate;
        const Template<Pathfinder>& PathfinderTemplate() const { return _pathfinderTemplate; }

        ENGINE_RECORD(Config, (_pathfinderTemplate))
    };

    explicit PathFinderInstaller(const Config& config) : _config(config) {}

    void InstallBindings(Container& container) override;

private:
    static void Bind(Container& subContainer, const Template<Pathfinder>& pathfinderTemplate);

    // A copy, so the config passed in need not outlive the installer.
    Config _config;
};

} // namespace foundation
