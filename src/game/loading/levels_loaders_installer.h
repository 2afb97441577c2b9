#pragma once

#include "prelude.h"

namespace game {

/// Binds the loaders and builders of both kinds, and the preloader.
class LevelsLoadersInstaller final : public Installer {
public:
    struct Config {
        /// The name of the object that holds the built segments.
        std::string ViewsParentGroup;

        ENGINE_RECORD(Config, (ViewsParentGroup))
    };

    explicit LevelsLoadersInstaller(const Config& config) : _config(config) {}

    void InstallBindings(Container& container) override;

private:
    Config _config;
};

} // namespace game
