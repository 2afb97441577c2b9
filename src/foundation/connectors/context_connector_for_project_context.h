#pragma once

#include "engine/inject/context.h"
#include "prelude.h"

namespace foundation {

/// Runs the connectors on the project context's object before that context installs. It belongs in the first scene.
class ContextConnectorForProjectContext final : public Component, public ICreatedBeforeContext {
private:
    void OnCreate() override;

    ENGINE_COMPONENT(ContextConnectorForProjectContext, (Component), ())
};

} // namespace foundation
