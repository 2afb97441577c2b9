#pragma once

#include <memory>
#include <string>

#include "framework/events/message.h"

namespace framework {

enum class ItemPropertyType { Boolean, Integer, Float, ItemId };
ENGINE_ENUM(ItemPropertyType, Boolean, Integer, Float, ItemId)

/// An entry in the database's catalogue of property names.
struct ItemPropertyDefinition {
    std::string Name;
    ItemPropertyType Type = ItemPropertyType::Boolean;

    ENGINE_RECORD(ItemPropertyDefinition, (Name, Type))
};

/// A property that every item of one kind gets. Each read of a random one draws anew.
class ItemPropertyInfo {
public:
    const std::string& Name() const { return m_Name; }
    ItemPropertyType Type() const { return m_Type; }

    /// Draws anew each time for a random Integer or Float.
    float GetInternalValue() const;
    float GetAsFloat() const { return GetInternalValue(); }
    int GetAsInteger() const { return Math::TruncateToInt(GetAsFloat()); }
    bool GetAsBoolean() const { return GetAsInteger() > 0; }

private:
    std::string m_Name;
    ItemPropertyType m_Type = ItemPropertyType::Boolean;
    float m_FixedValue = 0;
    bool m_UseRandomValue = false;
    /// An integer stays below the upper end.
    Vector2 m_RandomValueRange{0};

    ENGINE_RECORD(ItemPropertyInfo, (m_Name, m_Type, m_FixedValue, m_UseRandomValue, m_RandomValueRange))
};

/// A live value of one item. A copy shares Changed with its source.
class ItemProperty {
public:
    explicit ItemProperty(const ItemPropertyInfo& info)
        : m_Name(info.Name()), m_Type(info.Type()), m_Value(info.GetInternalValue()) {}
    /// A copy that announces its changes to this one's listeners, and hears of this one's through its own.
    ItemProperty GetMemberwiseClone() const { return *this; }

    Message<const ItemProperty&>& Changed() const { return *m_Changed; }
    const std::string& Name() const { return m_Name; }
    ItemPropertyType Type() const { return m_Type; }

    bool Boolean() const { return m_Value > 0; }
    int Integer() const { return Math::TruncateToInt(m_Value); }
    float Float() const { return m_Value; }
    int ItemId() const { return Integer(); }

    // A setter for another type than the property's does nothing.
    void SetBoolean(bool value) { SetAs(ItemPropertyType::Boolean, value ? 1 : 0); }
    void SetInteger(int value) { SetAs(ItemPropertyType::Integer, static_cast<float>(value)); }
    void SetFloat(float value) { SetAs(ItemPropertyType::Float, value); }
    void SetItemId(int id);
    void SetInternalValue(float value);
    /// Tells nobody.
    void SetInternalValueSilently(float value) { m_Value = value; }

private:
    void SetAs(ItemPropertyType type, float value);

    std::shared_ptr<Message<const ItemProperty&>> m_Changed = std::make_shared<Message<const ItemProperty&>>();
    std::string m_Name;
    ItemPropertyType m_Type;
    float m_Value;
};

} // namespace framework
