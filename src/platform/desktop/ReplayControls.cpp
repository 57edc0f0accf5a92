/*
 * Turns window events into pausing and seeking in a recording, and paints the progress bar over
 * the finished frame. Keys and the mouse both end in seek(), which either steps the Runner forward
 * at once or only records a frame in restartAt_ for the caller to act on. Mouse positions are in
 * window pixels while the bar is painted in drawable pixels, so the two sides scale separately.
 */
#include "platform/desktop/ReplayControls.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "platform/core/Engine.h"
#include "platform/desktop/GameWindow.h"
#include "platform/render/Gl.h"
#include "platform/render/Viewport.h"
#include "platform/run/Runner.h"

namespace tv {

namespace {

constexpr int kBarHeight = 12;  // window pixels, along the bottom edge
constexpr double kJumpSeconds = 10;

// Drops fractions of a second and lets minutes run past 59: 75.9 gives "01:15" and 3600 gives
// "60:00".
std::string clock(double seconds) {
    const int s = static_cast<int>(seconds);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60, s % 60);
    return buf;
}

}  // namespace

long ReplayControls::frameAt(const Viewport& layout, int windowX) const {
    // Clamping covers a drag that leaves the window sideways, and the lower limit of 1 avoids
    // dividing by a zero width. At x = 640 in a window 1280 wide, a recording of 3600 frames gives
    // frame 1800.
    const double fraction = std::clamp(double(windowX) / std::max(1, layout.windowW), 0.0, 1.0);
    return static_cast<long>(fraction * double(runner_.replayFrames()));
}

void ReplayControls::seek(long frame) {
    frame = std::clamp(frame, 0L, runner_.replayFrames());
    // Asking for the current frame falls through and steps nothing. Going on works while paused
    // too, as the stepping happens right here.
    if (frame < runner_.framesRun()) {
        restartAt_ = frame;
        return;
    }
    // Frames on the way are played, not drawn.
    std::function<void()> render = std::move(engine_.renderHook);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly to
    // be sure that nothing draws.
    engine_.renderHook = nullptr;
    // The target is tested before stepping, so no extra frame is played; a false from step() ends
    // the loop early.
    while (runner_.framesRun() < frame && runner_.step(0)) {
    }
    engine_.renderHook = std::move(render);
}

bool ReplayControls::handle(const SDL_Event& e, const Viewport& layout) {
    // Frames per second come from the recording itself, with 60 as the fallback when its length is
    // zero. With 3600 frames over 60 seconds, a jump is 600 frames.
    const double perSecond =
        runner_.replaySeconds() > 0 ? double(runner_.replayFrames()) / runner_.replaySeconds() : 60;
    const long jump = static_cast<long>(kJumpSeconds * perSecond);
    switch (e.type) {
        case SDL_KEYDOWN:
            if (e.key.repeat) return true;
            if (e.key.keysym.sym == SDLK_SPACE) paused_ = !paused_;
            if (e.key.keysym.sym == SDLK_RIGHT) seek(runner_.framesRun() + jump);
            if (e.key.keysym.sym == SDLK_LEFT) seek(runner_.framesRun() - jump);
            return true;
        case SDL_KEYUP:
        // Taken without acting on them. By default SDL also reports touches as mouse events, and
        // those work the bar.
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return true;
        case SDL_MOUSEBUTTONDOWN:
            // The area that takes clicks is three times the bar's height, making it easier to hit:
            // in a window 720 high it starts at y = 684.
            if (e.button.button == SDL_BUTTON_LEFT &&
                e.button.y >= layout.windowH - 3 * kBarHeight) {
                dragging_ = true;
                seek(frameAt(layout, e.button.x));
            }
            return true;
        case SDL_MOUSEMOTION:
            if (dragging_) seek(frameAt(layout, e.motion.x));
            return true;
        case SDL_MOUSEBUTTONUP:
            dragging_ = false;
            return true;
        default:
            return false;  // quitting, resizing and the focus are the window's
    }
}

void ReplayControls::draw(const Viewport& layout, GameWindow& window) {
    const double fraction = runner_.replayFrames() > 0
                                ? double(runner_.framesRun()) / double(runner_.replayFrames())
                                : 1.0;
    // Whole-number ratio of drawable to window pixels: 1440 over 720 gives 2, so the bar is 24
    // pixels high with a filled strip of 16 inside it.
    const int scale = std::max(1, layout.drawableH / std::max(1, layout.windowH));
    const int h = kBarHeight * scale;
    const int w = layout.drawableW;
    const int filled = static_cast<int>(fraction * w);
    glEnable(GL_SCISSOR_TEST);
    // The scissor limits glClear to a rectangle, so the bar needs no shader or geometry. GL counts
    // y from the bottom, which puts 0 at the lower edge.
    glScissor(0, 0, w, h);
    glClearColor(0.08f, 0.08f, 0.1f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (filled > 0) {
        glScissor(0, scale * 2, filled, h - scale * 4);
        if (paused_)
            glClearColor(1.0f, 0.6f, 0.15f, 1);
        else
            glClearColor(0.95f, 0.95f, 0.95f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    std::string title = "Torvane replay " + clock(engine_.unscaledTime()) + " / " +
                        clock(runner_.replaySeconds()) + (paused_ ? " (paused)" : "") +
                        "  Space: pause  Left/Right: 10 s  bar: jump";
    // The text changes about once a second, so comparing first spares the window system a call on
    // each frame.
    if (title != title_) {
        title_ = title;
        window.setTitle(title);
    }
}

}  // namespace tv
