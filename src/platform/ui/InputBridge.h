// Turns a front end's events (SDL's on the desktop, the browser's on the
// web) into the engine's input.
//
//   mouse      the left button is one pointer with id -1 (moves are sent
//              whether or not it is held, for "Mouse X"/"Mouse Y")
//   touch      every finger is a pointer with a small id, the lowest free
//              one from 0, kept while the finger is down
//   keys       by the engine's name: "Escape" (also a phone's back key),
//              "Space", "A".."Z", "0".."9", "F1".."F12", "Return", "Tab",
//              "Left", "Right", "Up", "Down": pressKey / releaseKey
//   axes       arrows and W A S D hold "Horizontal" and "Vertical" at -1,
//              0 or 1; Space holds the button "Jump"
//   pads       a pad's axes and buttons by the engine's names (axis,
//              button): they hold the named axis or button
//   buttons    a key named by a Button's `key` holds that button down, as a
//              finger on it would: the first active button with that key
//              gets a pointer down when the key goes down, if a tap could
//              reach it (nothing such as the pause panel covers it), and the
//              same button gets the pointer up (a click, if it is still
//              shown) when the key comes up, even if it was hidden meanwhile.
// Positions are given in canvas pixels (Viewport::windowToCanvas). Moves of
// one pointer within a frame are merged into one.
//
// Recording: with a Recorder attached, every call from the front end is
// written down as it arrives (what the bridge does of it follows from the
// calls and the engine's state), and replay() makes the same calls again.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Input.h"

union SDL_Event;

namespace tv {

class Engine;
class Recorder;
struct Viewport;
struct RecordedInput;

class InputBridge {
  public:
    explicit InputBridge(Engine& engine) : engine_(engine) {}

    // A key by the engine's name; a name the game does not use is ignored.
    void key(const std::string& name, bool down);
    void mouse(PointerEvent::Kind kind, Vec2 canvas);
    // A finger by the front end's id for it, kept while it is down.
    void finger(std::int64_t finger, PointerEvent::Kind kind, Vec2 canvas);
    // A pad's axis (-1 to 1) or button.
    void axis(const std::string& name, float value);
    void button(const std::string& name, bool held);
    // Hands this frame's pointer events to the engine.
    void flush();
    // Lifts every finger, button and key (the window lost the focus).
    void releaseAll();

    // Writes every front-end call to `recorder` (nullptr: none).
    void record(Recorder* recorder) { recorder_ = recorder; }
    // Makes a recorded call again.
    void replay(const RecordedInput& in);

    // The desktop: one SDL event (SdlInput.cpp).
    struct Events {
        bool quit = false;
        bool toggleFullscreen = false;
        bool focusLost = false;
        bool resized = false;
    };
    void handle(const SDL_Event& e, const Viewport& layout, Events& out);

  private:
    void pointer(int id, PointerEvent::Kind kind, Vec2 at);
    void updateAxes();
    void applyKey(const std::string& name, bool down);
    void applyFinger(std::int64_t finger, PointerEvent::Kind kind, Vec2 canvas);
    void note(const RecordedInput& in);

    Engine& engine_;
    Recorder* recorder_ = nullptr;
    std::vector<PointerEvent> pending_;
    std::map<std::int64_t, int> fingers_;
    std::map<int, Vec2> down_;  // pointers held, with their last position
    std::set<std::string> held_;
    struct KeyHeld {
        ObjectRef element;
        int pointerId;
    };
    std::map<std::string, KeyHeld> keyHeldElements_;  // by key name
};

}  // namespace tv
