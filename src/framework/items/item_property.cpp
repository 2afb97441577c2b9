/*
 * Works out the starting values of properties and announces changes to live ones. Values of every
 * type are kept as floats.
 */
#include "framework/items/item_property.h"

#include "engine/core/random.h"
#include "framework/extensions/id_generator.h"

namespace framework {

float ItemPropertyInfo::GetInternalValue() const {
    if (m_UseRandomValue && m_Type == ItemPropertyType::Float) return Random::Range(m_RandomValueRange);
    // Both ends are truncated before the draw, so a range of 1.9 to 4.2 becomes 1 to 4 and gives
    // 1, 2 or 3.
    if (m_UseRandomValue && m_Type == ItemPropertyType::Integer)
        return static_cast<float>(
            Random::Range(Math::TruncateToInt(m_RandomValueRange.x), Math::TruncateToInt(m_RandomValueRange.y)));
    return m_FixedValue;
}

void ItemProperty::SetItemId(int id) {
    SetAs(ItemPropertyType::ItemId, static_cast<float>(Math::Clamp(id, -IdGenerator::MAX_ID, IdGenerator::MAX_ID)));
}

void ItemProperty::SetInternalValue(float value) {
    // The new value is stored before the message goes out, so listeners already read it.
    if (std::exchange(m_Value, value) != value) m_Changed->Send(*this);
}

void ItemProperty::SetAs(ItemPropertyType type, float value) {
    if (type == m_Type) SetInternalValue(value);
}

} // namespace framework
