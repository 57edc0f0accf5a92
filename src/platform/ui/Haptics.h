// Short vibrations the game asks for (a hit taken, a missile away, a
// transformation), played by whatever the front end has: the browser's
// vibration on a phone, a gamepad's rumble on the desktop. Nothing in a
// headless run. `enabled` is the player's switch; while it is off a pulse
// does nothing. `pulses()` counts the pulses that were played (or would
// have been, headless) since the engine started, for the tests.
#pragma once

#include <functional>

namespace tv {

class Haptics {
  public:
    // A pulse of `seconds` (clamped to 0..1) at `strength` (0..1).
    void pulse(float seconds, float strength = 1);
    bool enabled = true;
    std::function<void(float seconds, float strength)> device;
    int pulses() const { return pulses_; }

  private:
    int pulses_ = 0;
};

}  // namespace tv
