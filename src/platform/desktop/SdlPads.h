// The desktop's gamepads, through SDL's game controller API: every pad SDL
// knows a mapping for is opened as it is plugged in (and closed as it
// goes), its sticks, triggers and buttons go to the InputBridge by their
// standard names (InputBridge.h), and `rumble` shakes every open pad for
// the game's vibrations (Haptics.h).
#pragma once

#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace tv {

class InputBridge;

class SdlPads {
  public:
    SdlPads() = default;
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;
    ~SdlPads();
    // Opens the pads already plugged in (after SDL_INIT_GAMECONTROLLER).
    void openAll();
    // True when the event was a pad's.
    bool handle(const SDL_Event& e, InputBridge& input);
    void rumble(float seconds, float strength);
    int count() const { return static_cast<int>(pads_.size()); }

  private:
    void open(int deviceIndex);
    std::vector<_SDL_GameController*> pads_;
};

}  // namespace tv
