// One rendered frame: the 3D view, then the UI over it, at the game's
// render resolution. When that differs from the window's surface the
// frame is drawn off screen and scaled into the window, centred with its
// aspect ratio kept (black bars fill the rest).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/Viewport.h"

namespace tv {

class Engine;
class Log;

class Renderer {
  public:
    // Needs a current context. A missing font is logged, not an error.
    bool init(Log& log, std::string& error);
    void release();
    void render(Engine& engine, const Viewport& layout);
    // The window's back buffer as rows of RGB, top row first.
    bool readPixels(int width, int height, std::vector<std::uint8_t>& rgb) const;
    const SceneRenderer& scene() const { return scene_; }

  private:
    void ensureTarget(int w, int h);
    Font font_;
    SceneRenderer scene_;
    UiRenderer ui_;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int fboW_ = 0, fboH_ = 0;
};

}  // namespace tv
