/*
 * Brings a material's shader, values and texture together for drawing. Use first gets the program
 * from Compiled, then makes it current with the values and the texture. Reading a value falls back
 * on the shader's declaration, and LooksLike compares what is read that way.
 */
#include "engine/render/material.h"

#include "engine/assets/register.h"
#include "engine/render/gl/program.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(Material)

Material::Material(const std::string& shader) : _shader(Assets::Load<Shader>(shader)) {}

std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>();
    CopyFields(*this, *copy, CopyMap());
    // The name is not among the asset's listed fields, so it is copied by hand.
    copy->_name = _name;
    return copy;
}

bool Material::LooksLike(const Material& other) const {
    if (_shader.Get() != other._shader.Get() || _texture.Get() != other._texture.Get()) return false;
    // Compares values as they are read, so a property set to its default equals one left unset.
    const auto isSame = [&](const Shader::Property& each) { return GetVector(each.id) == other.GetVector(each.id); };
    return _blend == other._blend && _doubleSided == other._doubleSided &&
           (!_shader || std::ranges::all_of(_shader->Properties(), isSame));
}

Vector4 Material::GetVector(PropertyId id) const {
    if (const Vector4* value = _properties.Find(id)) return *value;
    const Shader::Property* declared = _shader ? _shader->FindProperty(id) : nullptr;
    return declared ? declared->fallback : Vector4(0);
}

Color Material::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Program* Material::Use(unsigned features, const MaterialProperties* overrides) const {
    Program* program = Compiled(features);
    if (program) Use(*program, overrides);
    return program;
}

Program* Material::Compiled(unsigned features) const {
    return _shader ? _shader->Compiled(_texture ? features | ShaderFeature::Textured : features) : nullptr;
}

void Material::Use(Program& program, const MaterialProperties* overrides) const {
    program.Use();
    program.SetProperties(_properties, overrides);
    // Without a texture nothing is bound, in keeping with Compiled, which then does not add the
    // Textured feature.
    if (_texture) _texture->Bind();
}

void Material::Validate() const {
    Require(_shader, "a material needs a shader");
    const auto isSet = [this](const Shader::Property& each) { return _properties.Find(each.id) != nullptr; };
    // Each id is stored once, so the counts differ as soon as one is undeclared: three set but two
    // declared fails.
    Require(std::ranges::count_if(_shader->Properties(), isSet) == _properties.Count(),
            "the material sets a property that its shader lacks");
}

} // namespace engine
