// A linked shader program; throws GraphicsError with the compiler's log when it does not build.
#include "platform/render/gl/GlProgram.h"

#include "platform/window/GraphicsError.h"

#include <epoxy/gl.h>

#include <vector>

namespace tf {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the closing zero. At least one byte is kept, so an empty log
    // still reads as an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

} // namespace

GlProgram::GlProgram(std::string name, const char* vertexSource, const char* fragmentSource) : name_(std::move(name)) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (const GraphicsError&) {
        // The vertex shader already exists here and would leak if the fragment shader failed.
        glDeleteShader(vertex);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    // GL keeps attached shaders until the program itself is deleted, so they can be given up now.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        const std::string log = infoLog(id_, true);
        glDeleteProgram(id_);
        throw GraphicsError("shader program " + name_ + " does not link: " + log);
    }
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

unsigned GlProgram::compile(unsigned stage, const char* source) const {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // The log has to be read before the shader is deleted.
        const std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        throw GraphicsError("shader program " + name_ + " does not compile: " + log);
    }
    return shader;
}

void GlProgram::use() const { glUseProgram(id_); }

// GL ignores values set at location -1, so callers may set an absent uniform.
int GlProgram::uniform(const char* name) const { return glGetUniformLocation(id_, name); }

} // namespace tf
