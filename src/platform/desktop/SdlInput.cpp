// The desktop's events for the InputBridge: SDL keys by the engine's key
// names, the mouse, fingers, and the window events the loop acts on.
#include <SDL.h>

#include <string>

#include "platform/render/Viewport.h"
#include "platform/ui/InputBridge.h"

namespace tv {

namespace {

// Works from key codes rather than key positions, so letters follow the user's keyboard layout. A
// key without a name here gives an empty string.
std::string keyName(SDL_Keycode k) {
    // Android's back button arrives as SDLK_AC_BACK and so acts as Escape.
    if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) return "Escape";
    if (k == SDLK_SPACE) return "Space";
    // SDL's codes for letters and digits are their ASCII values, in sequence, so the offset from
    // the first one picks the character: SDLK_d is 3 past SDLK_a and gives "D".
    if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('A' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
    if (k >= SDLK_F1 && k <= SDLK_F12) return 'F' + std::to_string(1 + (k - SDLK_F1));
    switch (k) {
        case SDLK_RETURN:
            return "Return";
        case SDLK_TAB:
            return "Tab";
        case SDLK_LEFT:
            return "Left";
        case SDLK_RIGHT:
            return "Right";
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        default:
            return "";
    }
}

}  // namespace

// Flags in the output are only ever set here, never cleared, so one Events can gather several SDL
// events; the caller has to start it fresh. Keys and pointers go straight on to the bridge's own
// methods instead.
void InputBridge::handle(const SDL_Event& e, const Viewport& layout, Events& out) {
    switch (e.type) {
        case SDL_QUIT:
            out.quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.focusLost = true;
            // SDL sends this for size changes made by the program as well as by the user, so
            // switching to full screen is noticed too.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) out.resized = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Holding a key makes the system send more key-downs; dropping them leaves one press
            // for each release.
            if (e.key.repeat) break;
            bool down = e.type == SDL_KEYDOWN;
            // There is no break here: F11 raises the flag and is still passed on as an ordinary
            // key.
            if (e.key.keysym.sym == SDLK_F11 && down) out.toggleFullscreen = true;
            key(keyName(e.key.keysym.sym), down);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can mirror touches as mouse events under this id. The finger cases below already
            // handle them, so without the check one tap would count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouse(e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                  layout.windowToCanvas(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // Moves are passed on whether or not a button is held.
            mouse(PointerEvent::Kind::Move,
                  layout.windowToCanvas(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come as fractions of the window, so they are scaled to window
            // pixels first: 0.25 across a width of 1280 is 320. After that they take the same path
            // to the canvas as the mouse.
            Vec2 at = layout.windowToCanvas(e.tfinger.x * float(layout.windowW),
                                            e.tfinger.y * float(layout.windowH));
            PointerEvent::Kind kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                                      : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                               : PointerEvent::Kind::Move;
            finger(e.tfinger.fingerId, kind, at);
            break;
        }
        default:
            break;
    }
}

}  // namespace tv
