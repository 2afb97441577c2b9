#pragma once

#include "engine/render/gl/gpu_handle.h"
#include "engine/render/material_properties.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Shader;

/// Optional parts of a shader. Each is a preprocessor symbol, so a draw pays only for what it uses.
namespace ShaderFeature {
enum : unsigned {
    Textured = 1 << 0,
    Skinned = 1 << 1,
    FourBones = 1 << 2,
    Morphed = 1 << 3,
    Sheen = 1 << 4,
    Cutout = 1 << 5,
    Additive = 1 << 6,
    Marked = 1 << 7,
    Glitch = 1 << 8,
};
} // namespace ShaderFeature

/// The `layout(location)` numbers that every shader agrees on.
namespace VertexAttribute {
enum : unsigned { Position, Normal, Color, Uv, Joints, Weights, FirstMorph, Extra = Normal };
} // namespace VertexAttribute

/// The uniforms that the renderer fills itself.
enum class Uniform {
    Model,
    NormalMatrix,
    Zoom,
    Bones,
    MorphWeights,
    SunColor,
    LampCount,
    Lamps,
    MarkCount,
    Marks,
    ScreenSize,
    Count
};

/// A shader compiled with one set of features.
class Program {
public:
    static constexpr unsigned VIEW_BLOCK_BINDING = 0;

    /// Throws with the compiler's words.
    Program(const Shader& shader, unsigned features);

    bool IsAlive() const { return bool(_handle); }
    void Use() const;

    /// Each property takes the override, else the material's value, else the shader's default.
    void SetProperties(const MaterialProperties& material, const MaterialProperties* overrides);
    void Set(Uniform uniform, int value) const;
    void Set(Uniform uniform, float value) const;
    void Set(Uniform uniform, Vector2 value) const;
    void Set(Uniform uniform, Vector3 value) const;
    void Set(Uniform uniform, std::span<const Vector4> values) const;
    void SetTransform(const Matrix4& model) const;

private:
    struct Property {
        PropertyId id;
        int location;
        int width;
        Vector4 fallback;
        Vector4 uploaded{0};
    };

    void Link(const std::string& source, unsigned features);
    int Location(Uniform uniform) const { return _locations[static_cast<size_t>(uniform)]; }

    GpuHandle _handle{GpuHandle::Kind::Program};
    std::array<int, static_cast<size_t>(Uniform::Count)> _locations{};
    std::vector<Property> _properties;
};

} // namespace engine
