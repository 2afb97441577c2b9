#pragma once

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

enum class EBlend {
    /// Drawn see-through all the same while "_Opacity" is below 1.
    Opaque,
    Alpha,
    Additive,
};
ENGINE_ENUM(EBlend, Opaque, Alpha, Additive)

/// A shader with a texture and values for its properties. A change shows on every renderer that shares the material.
class Material : public Asset {
public:
    explicit Material(const std::string& shader = "shaders/surface.glsl");

    /// Renderers that still use the copy when it is dropped draw nothing with it.
    std::unique_ptr<Material> Copy() const;
    /// Whether the two draw alike.
    bool LooksLike(const Material& other) const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Whether the shader declares it.
    bool HasProperty(PropertyId id) const { return _shader && _shader->FindProperty(id); }
    /// The value that was set, else the shader's default, else zero.
    Vector4 GetVector(PropertyId id) const;
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const;
    void SetVector(PropertyId id, Vector4 value) { _properties.SetVector(id, value); }
    void SetFloat(PropertyId id, float value) { _properties.SetFloat(id, value); }
    void SetColor(PropertyId id, Color value) { _properties.SetColor(id, value); }
    const MaterialProperties& Properties() const { return _properties; }

    Texture* MainTexture() const { return _texture; }
    void SetMainTexture(Ref<Texture> texture) { _texture = texture; }
    EBlend Blend() const { return _blend; }
    void SetBlend(EBlend blend) { _blend = blend; }
    bool IsDoubleSided() const { return _doubleSided; }
    void SetDoubleSided(bool isDoubleSided) { _doubleSided = isDoubleSided; }

    /// For the renderer: makes the shader, values and texture current. None when the shader is broken.
    Program* Use(unsigned features, const MaterialProperties* overrides = nullptr) const;
    /// The shader as Use would make it current, compiled on first use.
    Program* Compiled(unsigned features) const;
    /// Makes the program, which Compiled gave, current with this material's values and texture.
    void Use(Program& program, const MaterialProperties* overrides) const;

private:
    void OnLoaded() override { _name = Asset::Name(); }
    void Validate() const override;

    std::string _name;
    Ref<Shader> _shader;
    Ref<Texture> _texture;
    EBlend _blend = EBlend::Opaque;
    bool _doubleSided = false;
    MaterialProperties _properties;

    ENGINE_ASSET(Material, (Asset), (_shader, _texture, _blend, _doubleSided, _properties))
};

} // namespace engine
