/*
 * Builds a shader program in two stages that clean up after themselves: compile turns one source
 * into a shader object, and makeProgram links two of them. Both return 0 on failure with the
 * driver's log in the error string, which success leaves untouched.
 */
#include "platform/render/Gl.h"

#include <vector>

namespace tv::gl {

namespace {

GLuint compile(GLenum kind, const char* body, std::string& error) {
    // GLSL ES wants #version on the first line and gives fragment shaders no default float
    // precision, so both go ahead of the body.
    std::string src = "#version 300 es\nprecision highp float;\n";
    src += body;
    GLuint s = glCreateShader(kind);
    const char* text = src.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint n = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &n);
        // The reported length counts the final null and is 0 without a log; one zeroed char at
        // least keeps log.data() a valid empty string.
        std::vector<char> log(static_cast<size_t>(n > 1 ? n : 1));
        glGetShaderInfoLog(s, n, nullptr, log.data());
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader: " + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GLuint makeProgram(const char* vertex, const char* fragment, std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return 0;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders are only marked here and go with the program, so neither outcome of the
    // link has to free them again.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint n = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &n);
        std::vector<char> log(static_cast<size_t>(n > 1 ? n : 1));
        glGetProgramInfoLog(p, n, nullptr, log.data());
        error = std::string("link: ") + log.data();
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

std::string describeDriver() {
    auto str = [](GLenum e) {
        const GLubyte* s = glGetString(e);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return str(GL_RENDERER) + " (" + str(GL_VERSION) + ")";
}

}  // namespace tv::gl
