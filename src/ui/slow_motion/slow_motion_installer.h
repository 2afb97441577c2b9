#pragma once

#include "prelude.h"

namespace ui {

class SlowMotionInstallerConfigs;

/// Binds the slow motion in a container of its own, of which only the player is seen.
class SlowMotionInstaller final : public Installer {
public:
    explicit SlowMotionInstaller(const SlowMotionInstallerConfigs& configs) : _configs(configs) {}

    void InstallBindings(Container& container) override;

private:
    void Bind(Container& container) const;

    const SlowMotionInstallerConfigs& _configs;
};

} // namespace ui
