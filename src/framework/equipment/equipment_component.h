#pragma once

#include "prelude.h"

namespace framework {

class EquipmentItem;

/// An extra component on an equipment item's object.
class IEquipmentComponent {
public:
    /// Once, when the handler is created.
    virtual void Initialize(EquipmentItem& item) = 0;
    /// Each time the item is equipped, before its own Equip.
    virtual void OnSelected() = 0;

protected:
    ~IEquipmentComponent() = default;
};

} // namespace framework
