// Watching a recording in the window (--replay FILE without --headless):
// the recording plays at its own steps while the window shows it, with a
// time bar along the bottom edge and the time in the title.
//
//   Space           pause and go on
//   Right / Left    ten seconds on / back
//   a click or drag on the bar   jump there
//
// Going on is stepping the recording frames without drawing them. Going
// back starts the replay again from its first frame (the engine cannot
// step backwards): runWindow returns and the program starts a fresh
// engine that plays silently up to the frame asked for (restartAt()).
#pragma once

#include <string>

union SDL_Event;

namespace tv {

class Engine;
class GameWindow;
class Runner;
struct Viewport;

class ReplayControls {
  public:
    ReplayControls(Engine& engine, Runner& runner) : engine_(engine), runner_(runner) {}

    // An event of the window; true when the replay took it.
    bool handle(const SDL_Event& e, const Viewport& layout);
    bool paused() const { return paused_; }
    // Plays frames without drawing up to `frame`, or asks for a fresh
    // start when `frame` lies behind.
    void seek(long frame);
    // -1, or the frame a fresh replay should start showing from.
    long restartAt() const { return restartAt_; }
    // The bar over the drawn frame, and the title.
    void draw(const Viewport& layout, GameWindow& window);

  private:
    long frameAt(const Viewport& layout, int windowX) const;

    Engine& engine_;
    Runner& runner_;
    bool paused_ = false;
    bool dragging_ = false;
    long restartAt_ = -1;
    std::string title_;
};

}  // namespace tv
