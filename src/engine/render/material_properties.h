#pragma once

#include "engine/core/math.h"
#include "engine/core/name_hash.h"

#include <vector>

namespace engine {

class FieldReader;
class Json;

/// The name of a shader property, such as "_Opacity".
using PropertyId = NameHash;

/// Values for a shader's properties: a material's own, or those that one renderer lays over its materials.
class MaterialProperties {
public:
    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetColor(PropertyId id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetVector(PropertyId id, Vector4 value);
    void Clear() { _values.clear(); }

    /// None when the property has not been set.
    const Vector4* Find(PropertyId id) const;
    bool IsEmpty() const { return _values.empty(); }
    int Count() const { return static_cast<int>(_values.size()); }

    /// Content gives each name a number, a colour or a list of four numbers.
    void Read(const Json& json, FieldReader& reader);

private:
    struct Value {
        PropertyId id;
        Vector4 value;
    };

    std::vector<Value> _values;
};

} // namespace engine
