/*
 * Keeps a list of open game controllers and passes their sticks, triggers and buttons to the
 * InputBridge by name. Controllers enter the list through open(), either from openAll() or when
 * SDL reports a new device, and leave it when unplugged. The same list decides which pads rumble()
 * reaches.
 */
#include "platform/desktop/SdlPads.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "platform/ui/InputBridge.h"

namespace tv {

namespace {

const char* axisName(std::uint8_t axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return "LeftX";
        case SDL_CONTROLLER_AXIS_LEFTY:
            return "LeftY";
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return "RightX";
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return "RightY";
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return "LeftTrigger";
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return "RightTrigger";
        default:
            return nullptr;
    }
}

// A button without a name here, such as those of the directional pad, gives null, and handle()
// then drops its event.
const char* buttonName(std::uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "A";
        case SDL_CONTROLLER_BUTTON_B:
            return "B";
        case SDL_CONTROLLER_BUTTON_X:
            return "X";
        case SDL_CONTROLLER_BUTTON_Y:
            return "Y";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "LeftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "RightShoulder";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "Back";
        case SDL_CONTROLLER_BUTTON_START:
            return "Start";
        default:
            return nullptr;
    }
}

}  // namespace

SdlPads::~SdlPads() {
    for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
}

void SdlPads::openAll() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i);
}

void SdlPads::open(int deviceIndex) {
    // SDL lists plain joysticks too; those without a controller mapping are skipped, as their
    // buttons and axes have no standard meaning.
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    // A pad that is already open comes back as the same pointer, so this check keeps it in the
    // list once.
    if (!pad || std::find(pads_.begin(), pads_.end(), pad) != pads_.end()) return;
    pads_.push_back(pad);
}

bool SdlPads::handle(const SDL_Event& e, InputBridge& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device this field is an index into SDL's device list, but for a removed
            // one it is an instance id, so the two cases cannot share a lookup.
            open(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which);
            if (pad) {
                // Taken off the list before it is closed, so that rumble() and the destructor
                // never meet a closed pad.
                std::erase(pads_, pad);
                SDL_GameControllerClose(pad);
            }
            // An unplugged pad sends no button-up events, so without this a held button would stay
            // down.
            input.releaseAll();  // whatever it held lets go
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const char* name = axisName(e.caxis.axis);
            if (!name) return true;
            // The raw range is lopsided, from -32768 to 32767, so the lowest value would come out
            // just under -1 without the limit. No dead zone is applied here: small stick movements
            // go through as they are.
            float v = std::max(-1.0f, float(e.caxis.value) / 32767.0f);
            // SDL's sticks point y down; the engine's axes point up.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY ||
                e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY)
                v = -v;
            input.axis(name, v);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The event counts as handled even when the button has no name, so the caller does not
            // look at it again.
            if (const char* name = buttonName(e.cbutton.button))
                input.button(name, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        default:
            return false;
    }
}

void SdlPads::rumble(float seconds, float strength) {
    // Strength is limited to 0 to 1 and scaled to SDL's 16-bit range, so 0.5 gives 32767. Both
    // motors get the same level.
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
    // The length is limited to one second: 0.25 gives 250 ms, and 3 gives 1000 ms.
    const auto ms = static_cast<Uint32>(std::clamp(seconds, 0.0f, 1.0f) * 1000);
    for (SDL_GameController* p : pads_) SDL_GameControllerRumble(p, level, level, ms);
}

}  // namespace tv
