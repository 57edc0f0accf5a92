// Input: named axes and buttons, keys that went down this frame, touches
// and the pointer, and the virtual-input layer that on-screen sticks and
// buttons feed.
//
// The front end (window or script) feeds it before each frame; Engine::frame
// hands the frame's pointer events to the UI, and clears the "this frame"
// state at the end of the frame.
//
// "Mouse X"/"Mouse Y" are the pointer's motion this frame in reference canvas
// pixels x 0.1 (so 10 pixels of drag are one unit), while the primary
// pointer is held or the mouse moves.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace tv {

struct Touch {
    int id = 0;
    Vec2 position{0.0f};
    Vec2 delta{0.0f};
    enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

struct PointerEvent {
    int id = -1;  // touches: their id; the mouse: -1
    enum class Kind { Down, Move, Up } kind = Kind::Down;
    Vec2 position{0.0f};
};

class Input {
  public:
    static constexpr float kMouseAxisPerPixel = 0.1f;

    // --- platform axes and buttons (keyboard, script) ---------------------
    float axis(std::string_view name) const;
    void setAxis(std::string_view name, float value);
    bool button(std::string_view name) const;
    bool buttonDown(std::string_view name) const;  // went down this frame
    bool buttonUp(std::string_view name) const;    // went up this frame
    void setButton(std::string_view name, bool held);

    // --- keys -----------------------------------------------------------------
    // Key names: "Escape" (the back key), letters, "Space", ...
    bool keyDown(std::string_view key) const;  // went down this frame
    bool key(std::string_view key) const;      // held
    void pressKey(std::string_view key);       // down (and held until releaseKey)
    void releaseKey(std::string_view key);
    bool backKeyDown() const { return keyDown("Escape"); }

    // --- virtual-input layer -------------------------------------------------
    // A virtual axis reads the value an on-screen control set; while none is
    // set (0) it falls back to the platform axis of the same name, so a
    // keyboard or script drives the same controls.
    float virtualAxis(std::string_view name) const;
    void setVirtualAxis(std::string_view name, float value);
    bool virtualButton(std::string_view name) const;
    bool virtualButtonDown(std::string_view name) const;
    void setVirtualButton(std::string_view name, bool held);

    // --- pointer and touches -------------------------------------------------
    void pushPointer(const PointerEvent& e);
    const std::vector<PointerEvent>& pointerEvents() const { return events_; }
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Vec2 pointerPosition() const { return pointerPosition_; }
    bool pointerHeld() const { return pointerHeld_; }  // primary pointer
    // Number of input events this frame (for the GUI passes).
    int eventCount() const { return static_cast<int>(events_.size()) + keyEvents_; }

    // Called by the engine at the end of each frame.
    void endFrame();

  private:
    std::map<std::string, float, std::less<>> axes_;
    std::map<std::string, float, std::less<>> virtualAxes_;
    std::map<std::string, bool, std::less<>> buttons_;
    std::set<std::string, std::less<>> buttonsDown_, buttonsUp_;
    std::map<std::string, bool, std::less<>> virtualButtons_;
    std::set<std::string, std::less<>> virtualButtonsDown_;
    std::set<std::string, std::less<>> keysHeld_, keysDown_;
    int keyEvents_ = 0;
    std::vector<PointerEvent> events_;
    std::vector<Touch> touches_;
    Vec2 pointerPosition_{0.0f};
    Vec2 mouseMotion_{0.0f};
    bool pointerHeld_ = false;
    int primaryId_ = 0;
    bool hasPrimary_ = false;
};

}  // namespace tv
