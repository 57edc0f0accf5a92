/*
 * Brings up SDL's video subsystem, a window and an OpenGL ES context, in that order, and takes
 * them down in reverse. Once the subsystem is up, a failure inside open() goes through close(),
 * which copes with a half-built state because it tests each part. The other methods check the
 * window pointer first, so on a closed window they do nothing or report zero or false.
 */
#include "platform/desktop/GameWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace tv {

bool GameWindow::open(const WindowOptions& o, std::string& error, bool& noDisplay) {
    noDisplay = false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as not asking for a driver.
    const bool driverAsked = asked && *asked;
#if defined(__linux__) && !defined(__ANDROID__)
    // A Linux desktop names its display in the environment; without one,
    // probing SDL's drivers only prints their complaints.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (!driverAsked && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        error = "no display";
        noDisplay = true;
        return false;
    }
#endif
    // Keeps a full-screen window on show when the focus moves to another window or monitor.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        noDisplay = true;
        return false;
    }
    // Set as soon as the subsystem is up, so that close() gives it back on each later failure.
    ownsVideo_ = true;
    // The driver name can be null, and a string_view must not be built from a null pointer.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // These drivers start without a screen, so a window on them would open but never be seen. They
    // are accepted only when the environment asked for a driver.
    if (!driverAsked && (driver == "offscreen" || driver == "dummy")) {
        error = "no display";
        noDisplay = true;
        close();
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(o.title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, o.width,
                               o.height, flags);
    if (!window_) {
        // The reason is copied before close(), since the SDL calls made there could replace SDL's
        // last error.
        error = std::string("cannot create the window: ") + SDL_GetError();
        close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    // Wait for the display only when it runs at the game's 60 Hz; on other
    // displays a frame limiter keeps the frame rate.
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    // The range lets in displays that report 59 for 59.94 Hz; one at 144 Hz fails the test. The
    // swap interval is requested last, so vsync_ becomes true only if the driver accepted it.
    vsync_ = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 &&
             mode.refresh_rate >= 58 && mode.refresh_rate <= 62 && SDL_GL_SetSwapInterval(1) == 0;
    // Turned off explicitly because a driver may start with waiting on, which would then add to
    // the frame limiter's own delay.
    if (!vsync_) SDL_GL_SetSwapInterval(0);
    return true;
}

void GameWindow::close() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    // SDL counts subsystem starts, so the flag keeps a second close() from giving back a start
    // that belongs to other code.
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ownsVideo_ = false;
}

void GameWindow::windowSize(int& w, int& h) const {
    w = h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
}

void GameWindow::drawableSize(int& w, int& h) const {
    w = h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
}

void GameWindow::present() {
    if (window_) SDL_GL_SwapWindow(window_);
}

void GameWindow::setFullscreen(bool on) {
    if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool GameWindow::fullscreen() const {
    // SDL's desktop full-screen flag contains this bit, so the test holds for the mode set by
    // open() and setFullscreen().
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

std::uint32_t GameWindow::id() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

void GameWindow::setTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

}  // namespace tv
