#pragma once

#include "prelude.h"

namespace devtools {

/// Makes the button beside it delete every stored value and end the program.
class WipeAllDataAndQuit final : public Component {
public:
    static void Execute();
    void OnButtonClick() { Execute(); }

private:
    void OnCreate() override;

    ENGINE_COMPONENT(WipeAllDataAndQuit, (Component), ())
};

} // namespace devtools
