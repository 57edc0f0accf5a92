/*
 * Turns SDL events into the game's input. handle() sorts each event: window events become flags
 * for the caller, keys go to key(), and mouse and touch go to pointer() in canvas coordinates.
 * Pointer events wait in a queue until flush() hands them to the engine, while keys reach it at
 * once. The sets of held pointers, fingers and keys are what let releaseAll() end everything still
 * pressed.
 */
#include "platform/window/InputBridge.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Ui.h"

namespace tv {

namespace {

// Pointer ids for buttons held by keys: below the mouse's -1, out of the
// way of fingers.
constexpr int kFirstKeyPointer = -100;

}  // namespace

// Gives the name that buttons and the engine's input know a key by, or "" for a key with no name,
// which key() then uses for the axes alone. The ranges work because SDL numbers these keys in a
// row: SDLK_d is three past SDLK_a, so it gives "D".
std::string InputBridge::keyName(SDL_Keycode k) {
    if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) return "Escape";
    if (k == SDLK_SPACE) return "Space";
    if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('A' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
    if (k >= SDLK_F1 && k <= SDLK_F12) return "F" + std::to_string(1 + (k - SDLK_F1));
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

// Queues one pointer event and keeps down_ at the last place of each held pointer, which
// releaseAll() uses for its releases.
void InputBridge::pointer(int id, PointerEvent::Kind kind, Vec2 at) {
    if (kind == PointerEvent::Kind::Move) {
        // Only a pointer that is held, or the mouse, moves.
        if (id >= 0 && !down_.count(id)) return;
        // Moves in a row by one pointer collapse into the newest. Only the last entry is looked
        // at, so a move never slips past a press, a release or another pointer's event.
        if (!pending_.empty() && pending_.back().id == id &&
            pending_.back().kind == PointerEvent::Kind::Move) {
            pending_.back().position = at;
            if (down_.count(id)) down_[id] = at;
            return;
        }
    }
    if (kind == PointerEvent::Kind::Down) down_[id] = at;
    if (kind == PointerEvent::Kind::Move && down_.count(id)) down_[id] = at;
    if (kind == PointerEvent::Kind::Up) {
        // A release without a press is dropped, such as one that arrives after releaseAll() has
        // already ended the pointer.
        if (!down_.count(id)) return;
        down_.erase(id);
    }
    pending_.push_back({id, kind, at});
}

void InputBridge::flush() {
    for (const PointerEvent& e : pending_) engine_.input().pushPointer(e);
    pending_.clear();
}

// Works out both axes from held_, so key() must change the set first. Each axis is -1, 0 or 1:
// Right and D together still count once, and Left with Right cancel to 0.
void InputBridge::updateAxes() {
    auto held = [&](SDL_Keycode a, SDL_Keycode b) { return held_.count(a) || held_.count(b); };
    float h = float(held(SDLK_RIGHT, SDLK_d)) - float(held(SDLK_LEFT, SDLK_a));
    float v = float(held(SDLK_UP, SDLK_w)) - float(held(SDLK_DOWN, SDLK_s));
    engine_.input().setAxis("Horizontal", h);
    engine_.input().setAxis("Vertical", v);
}

void InputBridge::key(SDL_Keycode k, bool down) {
    Input& in = engine_.input();
    std::string name = keyName(k);
    if (down) {
        held_.insert(k);
    } else {
        held_.erase(k);
    }
    updateAxes();
    if (k == SDLK_SPACE) in.setButton("Jump", down);
    if (name.empty()) return;
    if (down)
        in.pressKey(name);
    else
        in.releaseKey(name);
    if (down) {
        // Escape and the back key share a name, so a name already pressing a button must not press
        // it twice.
        if (keyHeldElements_.count(name)) return;
        // Only a button a tap could reach: not one under the pause panel.
        Object* target = nullptr;
        engine_.forEachObject([&](Object& o) {
            const Button* b = o.get<Button>();
            if (!target && b && b->key == name && o.activeInHierarchy()) target = &o;
        });
        if (!target || !engine_.ui().reachable(*target)) return;
        // Several keys can hold buttons at once, each with its own pointer: the first gets -100, a
        // second -101, and -100 is used again once its key is up.
        int id = kFirstKeyPointer;  // the highest one no held key is using
        auto taken = [&](int i) {
            return std::any_of(keyHeldElements_.begin(), keyHeldElements_.end(),
                               [i](const auto& e) { return e.second.pointerId == i; });
        };
        while (taken(id)) --id;
        keyHeldElements_[name] = {target->ref(), id};
        engine_.ui().pointerDownOn(*target, id);
    } else if (auto it = keyHeldElements_.find(name); it != keyHeldElements_.end()) {
        // Copied out because erasing the entry ends the iterator.
        KeyHeld held = it->second;
        keyHeldElements_.erase(it);
        // The button that took the press hears the release, even if a
        // transformation has hidden it since.
        if (Object* o = held.element.tryGet()) engine_.ui().pointerUpOn(*o, held.pointerId);
    }
}

// The flags in `out` are only ever set here, not cleared, so one Events can gather several events.
// Losing focus is just reported; nothing is released here.
void InputBridge::handle(const SDL_Event& e, const Layout& layout, Events& out) {
    switch (e.type) {
        case SDL_QUIT:
            out.quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.focusLost = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) out.resized = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A key held down repeats its press; only the first counts.
            if (e.key.repeat) break;
            bool down = e.type == SDL_KEYDOWN;
            if (e.key.keysym.sym == SDLK_F11 && down) out.toggleFullscreen = true;
            key(e.key.keysym.sym, down);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also sends touches as made-up mouse events. The fingers are handled below, so
            // without this test a tap would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            pointer(
                -1,
                e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                layout.windowToCanvas(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pointer(-1, PointerEvent::Kind::Move,
                    layout.windowToCanvas(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is
            // 400.
            Vec2 at = layout.windowToCanvas(e.tfinger.x * float(layout.windowW),
                                            e.tfinger.y * float(layout.windowH));
            auto it = fingers_.find(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                if (it != fingers_.end()) break;
                auto used = [&](int n) {
                    for (auto& entry : fingers_)
                        if (entry.second == n) return true;
                    return false;
                };
                // The lowest free number from 0 up, in place of SDL's own finger id. With 0 and 1
                // down, lifting 0 gives 0 to the next finger.
                int id = 0;
                while (used(id)) ++id;
                fingers_[e.tfinger.fingerId] = id;
                pointer(id, PointerEvent::Kind::Down, at);
            } else if (it != fingers_.end()) {
                int id = it->second;
                if (e.type == SDL_FINGERUP) {
                    fingers_.erase(it);
                    pointer(id, PointerEvent::Kind::Up, at);
                } else {
                    pointer(id, PointerEvent::Kind::Move, at);
                }
            }
            break;
        }
        default:
            break;
    }
}

// Ends all that is held. Both loops run over copies, because pointer() and key() erase from the
// sets as they go. The pointer releases are queued and still need a flush(). With fingers_ empty,
// later events of a finger still on the glass are ignored until it touches anew.
void InputBridge::releaseAll() {
    std::vector<std::pair<int, Vec2>> held(down_.begin(), down_.end());
    for (auto& [id, at] : held) pointer(id, PointerEvent::Kind::Up, at);
    fingers_.clear();
    std::set<SDL_Keycode> keys = held_;
    for (SDL_Keycode k : keys) key(k, false);
}

}  // namespace tv
