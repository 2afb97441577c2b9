#pragma once

#include "prelude.h"

namespace enemies {

/// Something that has come off a zombie and can be told to fade away.
class IDestroyable {
public:
    Event<GameObject&> Disabled;

    /// At the end of the fade the object switches itself off.
    virtual void StartDisappear() = 0;

protected:
    virtual ~IDestroyable() = default;
};

} // namespace enemies
