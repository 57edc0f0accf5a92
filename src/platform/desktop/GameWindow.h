// The desktop window and its OpenGL ES 3.0 context, on SDL2.
#pragma once

#include <cstdint>
#include <string>

struct SDL_Window;

namespace tv {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    const char* title = "Torvane";
};

class GameWindow {
  public:
    GameWindow() = default;
    ~GameWindow() { close(); }
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window with a current context. On failure gives a reason;
    // `noDisplay` tells that there was no display at all: none named in
    // the environment (Linux), none SDL could reach, or only SDL's
    // off-screen driver without SDL_VIDEODRIVER asking for it.
    bool open(const WindowOptions& options, std::string& error, bool& noDisplay);
    void close();
    bool isOpen() const { return window_ != nullptr; }

    void windowSize(int& w, int& h) const;
    void drawableSize(int& w, int& h) const;
    void present();
    // Full screen at the desktop's resolution, or back to the window.
    void setFullscreen(bool on);
    bool fullscreen() const;
    // Whether presenting waits for the display (then no frame limiter).
    bool vsync() const { return vsync_; }
    std::uint32_t id() const;
    void setTitle(const std::string& title);

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
    bool ownsVideo_ = false;
};

}  // namespace tv
