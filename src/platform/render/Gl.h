// OpenGL ES 3.0 for the window front end: the entry points (linked from
// libGLESv2, so the same code builds for WebGL 2 later) and small helpers
// for shader programs and buffers. Everything here needs a current context.
#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace tv::gl {

// Compiles and links a program from GLSL ES 3.00 sources (without the
// #version line, which is added). Returns 0 with the driver's message in
// `error` on failure.
GLuint makeProgram(const char* vertex, const char* fragment, std::string& error);

// The renderer string and version, for logs and benchmarks.
std::string describeDriver();

}  // namespace tv::gl
