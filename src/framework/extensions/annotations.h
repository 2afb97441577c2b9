#pragma once

#include <string_view>

#include "prelude.h"

namespace framework {

// What an authoring tool is told about a field or a component. The running game reads none of it.

class IObjectReferenceFiller {
public:
    virtual void TryAutoFillObjectReferences() = 0;

protected:
    ~IObjectReferenceFiller() = default;
};

struct BHeader {
    std::string_view Name;
    bool IsTitle = false;
};

struct ClampAttribute {
    Vector2 ClampLimits{0};
};

/// Another field must have this value: the integer, or the flag when that is -1.
struct FieldCondition {
    std::string_view m_PropertyName;
    bool m_RequiredBool = false;
    int m_RequiredInt = -1;
    float m_Indentation = 0;
};

struct EnableIf : FieldCondition {};
struct ShowIf : FieldCondition {};

struct GroupAttribute {
    std::string_view PrefixText;
    bool OnlyShowPrefixIfNotExpanded = false;
};

struct MultilineCustom {
    int Lines = 0;
};

struct Reorderable {
    bool add = true;
    bool remove = true;
    bool draggable = true;
    bool singleLine = false;
    std::string_view elementNameProperty;
    std::string_view elementNameOverride;
    std::string_view elementIconPath;
};

struct SimpleMinMaxAttribute {
    float min = 0;
    float max = 0;
};

struct DatabaseCategory {};
struct DatabaseItem {};
struct DatabaseProperty {};
struct LayerAttribute {};
struct TagAttribute {};
struct PlayerItemContainer {};
struct PreviewSpriteAttribute {};
struct ReadOnly {};

} // namespace framework
