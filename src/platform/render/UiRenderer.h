// Draws the screen UI (see UiBatch.h for how elements look) over the 3D
// view, in the batch's order, as runs of shapes (plain, rounded, ellipses)
// and runs of glyphs, each run one draw call with a shader of its own: only
// glyphs look up the font atlas. A shader that did both would make software
// GL sample the atlas for every pixel of every button, at a third of the
// UI's cost.
#pragma once

#include <string>

#include "platform/render/Gl.h"
#include "platform/render/UiBatch.h"
#include "platform/render/Viewport.h"

namespace tv {

class Engine;
class Font;

class UiRenderer {
  public:
    // Needs a current context. False with a reason if the shader fails.
    bool init(const Font& font, std::string& error);
    void release();
    // Into the bound framebuffer of targetW x targetH pixels, the canvas
    // placed by `canvas`.
    void draw(Engine& engine, const Fit& canvas, int targetW, int targetH);

  private:
    const Font* font_ = nullptr;
    UiBatch batch_;
    // One of the two shaders and its uniforms.
    struct Program {
        GLuint id = 0;
        GLint xform = -1, px = -1;
    };
    Program shapes_, glyphs_;
    GLuint vao_ = 0, vbo_ = 0, atlas_ = 0;
    size_t capacity_ = 0;
};

}  // namespace tv
