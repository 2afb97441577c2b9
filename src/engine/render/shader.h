#pragma once

#include "engine/assets/assets.h"
#include "engine/render/material_properties.h"

#include <span>

namespace engine {

class Program;

/// One GLSL file with both stages. A line `uniform float _Name; // = 1` declares a property and its default.
class Shader : public Asset {
public:
    struct Property {
        std::string name;
        PropertyId id;
        /// How many numbers it has.
        int width = 1;
        Vector4 fallback{0};
    };

    static std::unique_ptr<Shader> Load(const std::string& path);

    Shader();
    ~Shader() override;

    const std::string& Source() const { return _source; }
    std::span<const Property> Properties() const { return _properties; }
    const Property* FindProperty(PropertyId id) const;

    /// For the renderer: compiled on first use. None, after one logged error, when it does not compile.
    Program* Compiled(unsigned features) const;

private:
    struct Variant {
        unsigned features = 0;
        std::unique_ptr<Program> program;
    };

    void Append(const std::string& path, int depth);
    void Declare(const std::string& line);
    std::unique_ptr<Program> Compile(unsigned features) const;

    std::string _source;
    std::vector<Property> _properties;
    mutable std::vector<Variant> _variants;
};

} // namespace engine
