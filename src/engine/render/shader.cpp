/*
 * Builds one source text and a list of properties from a shader file, then compiles a program for
 * each set of features asked for. Loading reads line by line, pastes includes in place and passes
 * uniform lines on to be declared. Programs are kept with their features, so a set is compiled
 * again only when its program is no longer alive.
 */
#include "engine/render/shader.h"

#include "engine/assets/assets.h"
#include "engine/render/gl/program.h"

#include <algorithm>
#include <sstream>

namespace engine {

// Both are defined here because the header only declares Program, and destroying the variants
// needs the whole type.
Shader::Shader() = default;
Shader::~Shader() = default;

std::unique_ptr<Shader> Shader::Load(const std::string& path) {
    auto shader = std::make_unique<Shader>();
    shader->Append(path, 0);
    return shader;
}

void Shader::Append(const std::string& path, int depth) {
    constexpr std::string_view INCLUDE = "#include \"";
    constexpr int DEEPEST_INCLUDE = 8;
    // The file itself has depth 0, so seven includes can nest below it before a cycle is stopped.
    Require(depth < DEEPEST_INCLUDE, "shaders include each other");
    std::istringstream lines(Content::Read(path));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(INCLUDE)) {
            // `#include "lib/a.glsl"` reads "shaders/lib/a.glsl", wherever the including file
            // lies.
            Append("shaders/" + line.substr(INCLUDE.size(), line.rfind('"') - INCLUDE.size()), depth + 1);
            continue;
        }
        if (line.starts_with("uniform ")) Declare(line);
        _source += line + '\n';
    }
}

void Shader::Declare(const std::string& line) {
    std::istringstream words(line);
    words.imbue(std::locale::classic());
    std::string keyword, type, name, comment, equals;
    // The words are split at spaces, so `//=` without one would shift them and leave the default
    // at zero.
    words >> keyword >> type >> name >> comment >> equals;
    const int width = type == "float" ? 1 : type == "vec2" ? 2 : type == "vec3" ? 3 : type == "vec4" ? 4 : 0;
    if (width == 0 || !name.starts_with('_') || !name.ends_with(';')) return;

    name.pop_back();
    Property& property = _properties.emplace_back(Property{name, name, width});
    // Numbers that are not given stay 0: a vec4 with `// = 1 2` falls back to 1, 2, 0, 0.
    for (int i = 0; equals == "=" && i < width; ++i) words >> property.fallback[i];
}

const Shader::Property* Shader::FindProperty(PropertyId id) const {
    const auto found = std::ranges::find(_properties, id, &Property::id);
    return found == _properties.end() ? nullptr : &*found;
}

Program* Shader::Compiled(unsigned features) const {
    const auto found = std::ranges::find(_variants, features, &Variant::features);
    // A failed compile is stored as a null program, so it is neither tried nor logged again.
    if (found == _variants.end()) return _variants.emplace_back(Variant{features, Compile(features)}).program.get();
    if (found->program && !found->program->IsAlive()) found->program = Compile(features);
    return found->program.get();
}

std::unique_ptr<Program> Shader::Compile(unsigned features) const {
    try {
        return std::make_unique<Program>(*this, features);
    } catch (const std::runtime_error& error) {
        // The shaders are files of the install, and nothing can be drawn in place of what they draw.
        const std::string fault = fmt::format("{}: {}", Path(), error.what());
        Log::Error("{}", fault);
        Assets::Report(fault);
        return nullptr;
    }
}

} // namespace engine
