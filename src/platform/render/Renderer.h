// One rendered frame: the 3D view at the game's render resolution (times
// the quality level's view scale, Quality.h), then the UI over it. When
// that differs from the window's surface the 3D view is drawn off screen
// and scaled into the window, centred with its aspect ratio kept (black
// bars fill the rest), and the UI is drawn after it at the window's own
// pixels.
//
// The graphics quality is the one the game asks for on the engine's
// Screen, or the governor's choice (Quality.h); the renderer writes back on
// the Screen what it drew, and logs each change of level
// ("window: graphics quality medium, chosen" or "..., asked").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/Quality.h"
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
    // After each frame: how long its work took (seconds, the wait for the
    // next frame left out) against its period, for the automatic quality.
    void frameDone(double busy, double period);
    // The window's back buffer as rows of RGB, top row first.
    bool readPixels(int width, int height, std::vector<std::uint8_t>& rgb) const;
    const SceneRenderer& scene() const { return scene_; }

  private:
    void ensureTarget(int w, int h);
    Font font_;
    SceneRenderer scene_;
    QualityGovernor governor_;
    int modelsDrawn_ = 0;  // by the last frame's 3D view
    Quality logged_ = Quality::Medium;
    bool loggedAny_ = false;
    UiRenderer ui_;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int fboW_ = 0, fboH_ = 0;
};

}  // namespace tv
