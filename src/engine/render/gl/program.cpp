/*
 * Compiles a shader source into a program for one set of features, and uploads its uniforms. The
 * constructor links both stages from the same text, then looks up the locations that the setters
 * use later. Uniforms come in two groups: fixed ones, found by their place in an enum, and the
 * shader's own properties, which remember their last upload. The setters write to the program in
 * use, so Use has to come before them.
 */
#include "engine/render/gl/program.h"

#include "engine/render/gl/bound_state.h"
#include "engine/render/normal_matrix.h"
#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace engine {
namespace {

// Entry n names the feature with bit n, so the order must follow ShaderFeature.
constexpr std::array FEATURE_SYMBOLS{"TEXTURED", "SKINNED",  "FOUR_BONES", "MORPHED", "SHEEN",
                                     "CUTOUT",   "ADDITIVE", "MARKED",     "GLITCH"};
// Must keep the order of the Uniform enum, whose values index the locations. The assertion below
// catches a wrong count but not a wrong order.
constexpr std::array UNIFORM_NAMES{"uModel",     "uNormalMatrix", "uZoom",      "uBones", "uMorphWeights", "uSunColor",
                                   "uLampCount", "uLamps",        "uMarkCount", "uMarks", "uScreenSize"};
static_assert(UNIFORM_NAMES.size() == static_cast<size_t>(Uniform::Count));

// Builds the text that goes ahead of the source. Features of 6, which is 2 + 4, define SKINNED and
// FOUR_BONES. The version line has to stay first, as GLSL ES demands.
std::string Preamble(GLenum stage, unsigned features) {
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
    text += stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n"
                                      : "#define FRAGMENT\n#define VARYING in\nout vec4 oColor;\n";
    for (size_t bit = 0; bit < FEATURE_SYMBOLS.size(); ++bit) {
        if (features & (1u << bit)) text += std::string("#define ") + FEATURE_SYMBOLS[bit] + "\n";
    }
    // Restarts the line count, so that compiler messages point into the shader's source and not
    // into this preamble.
    return text + "#line 1\n";
}

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    // Filled with zeros, so it reads as an empty string if the driver writes no message.
    std::array<char, 2048> log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // The shader is only marked for deletion while it is attached, and goes away with the program.
    // Doing this before the throw means a failed compile leaks nothing.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(log.data());
}

// Goes through the uniforms that survived linking, so a sampler that is declared but unused does
// not count.
bool Samples(GLuint program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLuint uniform = 0; uniform < static_cast<GLuint>(count); ++uniform) {
        GLint type = 0;
        glGetActiveUniformsiv(program, 1, &uniform, GL_UNIFORM_TYPE, &type);
        if (type == GL_SAMPLER_2D) return true;
    }
    return false;
}

} // namespace

Program::Program(const Shader& shader, unsigned features) {
    BoundState::NoteProgramBuilt();
    Link(shader.Source(), features);
    const GLuint name = _handle.Name();
    // A uniform that this variant does not use gets location -1, which OpenGL silently ignores on
    // upload. Callers can therefore set uniforms without asking which features are on.
    for (size_t i = 0; i < UNIFORM_NAMES.size(); ++i) _locations[i] = glGetUniformLocation(name, UNIFORM_NAMES[i]);
    for (const Shader::Property& property : shader.Properties()) {
        const int location = glGetUniformLocation(name, property.name.c_str());
        // Properties absent from this variant are dropped here, which spares SetProperties from
        // looking them up on each draw.
        if (location >= 0) _properties.push_back({property.id, location, property.width, property.fallback});
    }
    const GLuint view = glGetUniformBlockIndex(name, "View");
    // Ties the block to the binding point shared by all programs, so one buffer can serve them.
    if (view != GL_INVALID_INDEX) glUniformBlockBinding(name, view, VIEW_BLOCK_BINDING);
    BoundState::NoteProgram(name, shader.Path(), features, Samples(name));
}

void Program::Link(const std::string& source, unsigned features) {
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        AttachStage(_handle.Name(), stage, Preamble(stage, features) + source);
    }
    glLinkProgram(_handle.Name());

    GLint linked = 0;
    std::array<char, 2048> log{};
    glGetProgramiv(_handle.Name(), GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(_handle.Name(), log.size(), nullptr, log.data());
    // Leaving the constructor this way still destroys the handle, which is already built, and so
    // deletes the program.
    if (!linked) throw std::runtime_error(log.data());
}

void Program::Use() const { BoundState::UseProgram(_handle.Name()); }

void Program::SetProperties(const MaterialProperties& material, const MaterialProperties* overrides) {
    for (Property& property : _properties) {
        const Vector4* set = overrides ? overrides->Find(property.id) : nullptr;
        if (!set) set = material.Find(property.id);
        const Vector4 value = set ? *set : property.fallback;
        // Uploads are skipped when the value is unchanged. The record starts at zero, as uniforms
        // do after linking, so a first value of zero needs no upload either.
        if (value == property.uploaded) continue;
        property.uploaded = value;
        switch (property.width) {
            case 1: glUniform1fv(property.location, 1, &value.x); break;
            case 2: glUniform2fv(property.location, 1, &value.x); break;
            case 3: glUniform3fv(property.location, 1, &value.x); break;
            default: glUniform4fv(property.location, 1, &value.x); break;
        }
    }
}

void Program::Set(Uniform uniform, int value) const { glUniform1i(Location(uniform), value); }
void Program::Set(Uniform uniform, float value) const { glUniform1f(Location(uniform), value); }
void Program::Set(Uniform uniform, Vector2 value) const { glUniform2fv(Location(uniform), 1, &value.x); }
void Program::Set(Uniform uniform, Vector3 value) const { glUniform3fv(Location(uniform), 1, &value.x); }

void Program::Set(Uniform uniform, std::span<const Vector4> values) const {
    // An empty span has no front element to take the address of, so the uniform keeps its earlier
    // value.
    if (!values.empty()) glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::SetTransform(const Matrix4& model) const {
    const glm::mat3 normals = NormalMatrix(model);
    // GLM stores matrices by column, as OpenGL expects, so neither upload is transposed.
    glUniformMatrix4fv(Location(Uniform::Model), 1, GL_FALSE, &model[0].x);
    glUniformMatrix3fv(Location(Uniform::NormalMatrix), 1, GL_FALSE, &normals[0].x);
}

} // namespace engine
