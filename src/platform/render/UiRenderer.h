// Draws the screen UI (see UiBatch.h for how elements look) over the 3D
// view in one draw call: plain shapes, rounded shapes and glyphs share one
// shader and the font atlas.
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
    GLuint program_ = 0, vao_ = 0, vbo_ = 0, atlas_ = 0;
    GLint uXform_ = -1, uPx_ = -1;
    size_t capacity_ = 0;
};

}  // namespace tv
