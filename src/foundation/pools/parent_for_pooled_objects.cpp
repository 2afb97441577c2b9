/*
 * Decides which anchor a pooled object may attach to, and announces when another takes over.
 */
#include "foundation/pools/parent_for_pooled_objects.h"

namespace foundation {

ENGINE_REGISTER(ParentForPooledObjects)

Ref<ParentForPooledObjects> ParentForPooledObjects::GetAvailableToConnectParent() {
    if (!GetObject().IsActiveInHierarchy()) return {};
    return _transferedParent ? _transferedParent : Ref<ParentForPooledObjects>(this);
}

void ParentForPooledObjects::TransferToAnotherParent(Ref<ParentForPooledObjects> parentForPooled) {
    // Stored before the event, so a handler that asks this anchor already gets the new one.
    _transferedParent = parentForPooled;
    Transfered(parentForPooled);
}

} // namespace foundation
