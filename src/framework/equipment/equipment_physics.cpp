/*
 * Ensures a pivot: the authored one if set, else one found as "Pivot", else a new object.
 */
#include "framework/equipment/equipment_physics.h"

namespace framework {

ENGINE_REGISTER(EquipmentPhysics)

void EquipmentPhysics::Initialize(EquipmentItem&) {
    Ref<Transform>& pivot = GeneralSettings.Pivot;
    if (!pivot) pivot = GetTransform().Find("Pivot");
    if (!pivot) pivot = GameObject::Create("Pivot").GetTransform();
}

} // namespace framework
