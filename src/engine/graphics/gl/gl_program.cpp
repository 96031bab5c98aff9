/*
 * Compiles and links a pair of shaders, lists the uniforms the driver reports, and later sets them
 * by name from that list. Values reach the program in use, so Use comes before Set and
 * SetProperties.
 */
#include "engine/graphics/gl/gl_program.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/graphics/gl/gl_textures.h"

namespace Engine {
namespace {

// Serves compiling and linking alike, as OpenGL's functions for both have the same signatures.
void RequireShaderStep(GLuint name, GLenum step, decltype(&glGetShaderiv) getStatus,
                       decltype(&glGetShaderInfoLog) getLog) {
    GLint isDone = GL_FALSE;
    getStatus(name, step, &isDone);
    if (!isDone) {
        char log[1024] = "";
        getLog(name, sizeof(log), nullptr, log);
        throw std::runtime_error(std::string("The graphics driver refuses a shader: ") + log);
    }
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, std::initializer_list<const char*> fragmentSources)
    : _name(glCreateProgram()) {
    Attach(GL_VERTEX_SHADER, {vertexSource});
    Attach(GL_FRAGMENT_SHADER, fragmentSources);
    glLinkProgram(_name);
    RequireShaderStep(_name, GL_LINK_STATUS, &glGetProgramiv, &glGetProgramInfoLog);
    ListUniforms();
    // Samplers can be tied to their units only in the program in use, and stay tied. One that the
    // shaders do not use has the location -1, which OpenGL ignores.
    Use();
    glUniform1i(glGetUniformLocation(_name, "Main"), GlTextures::MainUnit);
    glUniform1i(glGetUniformLocation(_name, "Extra"), GlTextures::ExtraUnit);
}

void GlProgram::Use() const {
    glUseProgram(_name);
}

void GlProgram::Set(std::string_view name, Vector4 value) const {
    if (const auto uniform = std::ranges::find(_uniforms, name, &Uniform::Name); uniform != _uniforms.end()) {
        glUniform4f(uniform->Location, value.X, value.Y, value.Z, value.W);
    }
}

void GlProgram::SetProperties(const Material& material) const {
    // A uniform without a matching property keeps the value set before, perhaps by another
    // material.
    for (const Uniform& uniform : _uniforms) {
        if (material.HasProperty(uniform.Name)) {
            Set(uniform.Name, material.GetVector(uniform.Name));
        }
    }
}

void GlProgram::Attach(unsigned kind, std::initializer_list<const char*> sources) const {
    const GLuint shader = glCreateShader(kind);
    // The sources are joined in order, so preludes come first; without lengths, each ends at its
    // zero.
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    RequireShaderStep(shader, GL_COMPILE_STATUS, &glGetShaderiv, &glGetShaderInfoLog);
    glAttachShader(_name, shader);
    // Only marks the shader, which lives on while it is attached.
    glDeleteShader(shader);
}

void GlProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char name[64] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, index, sizeof(name), nullptr, &size, &type, name);
        _uniforms.push_back({name, glGetUniformLocation(_name, name)});
    }
}

}  // namespace Engine
