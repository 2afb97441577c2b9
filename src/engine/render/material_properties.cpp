/*
 * Stores property values in a short list that is searched from the front, with one entry for each
 * id.
 */
#include "engine/render/material_properties.h"

#include "engine/assets/field_reader.h"

#include <algorithm>

namespace engine {

void MaterialProperties::SetVector(PropertyId id, Vector4 value) {
    const auto found = std::ranges::find(_values, id, &Value::id);
    if (found == _values.end()) {
        _values.push_back({id, value});
    } else {
        found->value = value;
    }
}

// The pointer leads into the list, so it holds only until a value is added or the list is cleared.
const Vector4* MaterialProperties::Find(PropertyId id) const {
    const auto found = std::ranges::find(_values, id, &Value::id);
    return found == _values.end() ? nullptr : &found->value;
}

void MaterialProperties::Read(const Json& json, FieldReader& reader) {
    for (const auto& [name, value] : json.AsObject()) {
        reader.Enter(name);
        Color numbers = Color::Clear;
        // A plain number fills only the first component, the one that Material::GetFloat reads.
        value.IsNumber() ? ReadValue(value, numbers.r, reader) : ReadValue(value, numbers, reader);
        SetColor(name, numbers);
        reader.Leave();
    }
}

} // namespace engine
