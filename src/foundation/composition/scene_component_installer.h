#pragma once

#include "prelude.h"

namespace foundation {

/// Gives a scene its routine host, its lifecycle relay and the main-thread dispatcher.
class SceneComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override { BindTools(container); }

private:
    static void BindTools(Container& container);

    ENGINE_COMPONENT(SceneComponentInstaller, (ComponentInstaller), ())
};

} // namespace foundation
