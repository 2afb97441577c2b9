#pragma once

#include "prelude.h"

namespace devtools {

/// Tells a tool when the object that it works on comes and goes.
class DevToolObjectToolsStateChecker final : public Component {
public:
    Event<> Enabled;
    Event<> Disabled;
    Event<> Destroyed;

private:
    void OnEnable() override { Enabled(); }
    void OnDisable() override { Disabled(); }
    void OnDestroy() override { Destroyed(); }

    ENGINE_COMPONENT(DevToolObjectToolsStateChecker, (Component), ())
};

} // namespace devtools
