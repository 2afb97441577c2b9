#pragma once

#include "prelude.h"

namespace foundation {

/// An anchor that pooled objects follow without becoming its children, such as the limb that an arrow is stuck in.
class ParentForPooledObjects final : public Component {
public:
    Event<> Disabled;
    Event<Ref<ParentForPooledObjects>> Transfered;

    /// None while inactive; else the anchor that took over, or this one.
    Ref<ParentForPooledObjects> GetAvailableToConnectParent();
    void TransferToAnotherParent(Ref<ParentForPooledObjects> parentForPooled);

private:
    void OnEnable() override { _transferedParent = nullptr; }
    void OnDisable() override { Disabled(); }

    Ref<ParentForPooledObjects> _transferedParent;

    ENGINE_COMPONENT(ParentForPooledObjects, (Component), ())
};

} // namespace foundation
