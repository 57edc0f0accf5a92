/*
 * Takes front-end events and passes them on by two routes. Pointer events queue in pending_ until
 * flush() hands them to Input, while keys, axes and buttons change the engine's input at once. The
 * public entry points first note the raw call for the recorder and then run the shared step that
 * replay() also uses. down_, fingers_ and held_ remember what is pressed, which filters out
 * repeats and stray releases and lets releaseAll() undo everything.
 */
#include "platform/ui/InputBridge.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/run/Recording.h"
#include "platform/ui/Ui.h"

namespace tv {

namespace {

// Pointer ids for buttons held by keys: below the mouse's -1, out of the
// way of fingers.
constexpr int kFirstKeyPointer = -100;

}  // namespace

void InputBridge::pointer(int id, PointerEvent::Kind kind, Vec2 at) {
    if (kind == PointerEvent::Kind::Move) {
        // Only a pointer that is held, or the mouse, moves.
        if (id >= 0 && !down_.count(id)) return;
        // Merges only with the newest entry, so the order relative to presses, releases and other
        // pointers is kept. Moves to x 10, 20 and 30 become one move to 30, and the total motion
        // stays the same because Input measures from the last position.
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
        // A release without a matching press is dropped, which also makes a second release
        // harmless after releaseAll().
        if (!down_.count(id)) return;
        down_.erase(id);
    }
    pending_.push_back({id, kind, at});
}

void InputBridge::note(const RecordedInput& in) {
    if (recorder_) recorder_->input(in);
}

void InputBridge::mouse(PointerEvent::Kind kind, Vec2 canvas) {
    RecordedInput in;
    in.kind = RecordedInput::Kind::Mouse;
    in.pointer = kind;
    in.x = canvas.x;
    in.y = canvas.y;
    // Noted before any merging or filtering, so the recording holds the call as it came.
    note(in);
    pointer(-1, kind, canvas);
}

void InputBridge::finger(std::int64_t finger, PointerEvent::Kind kind, Vec2 canvas) {
    RecordedInput in;
    in.kind = RecordedInput::Kind::Finger;
    in.finger = finger;
    in.pointer = kind;
    in.x = canvas.x;
    in.y = canvas.y;
    note(in);
    applyFinger(finger, kind, canvas);
}

void InputBridge::axis(const std::string& name, float value) {
    RecordedInput in;
    in.kind = RecordedInput::Kind::Axis;
    in.name = name;
    in.x = value;
    note(in);
    engine_.input().setAxis(name, value);
}

void InputBridge::button(const std::string& name, bool held) {
    RecordedInput in;
    in.kind = RecordedInput::Kind::Button;
    in.name = name;
    in.down = held;
    note(in);
    engine_.input().setButton(name, held);
}

// Goes to the inner steps and not to key(), mouse() or finger(), so a replayed call is not
// recorded a second time.
void InputBridge::replay(const RecordedInput& in) {
    using K = RecordedInput::Kind;
    switch (in.kind) {
        case K::Key:
            applyKey(in.name, in.down);
            break;
        case K::Mouse:
            pointer(-1, in.pointer, {in.x, in.y});
            break;
        case K::Finger:
            applyFinger(in.finger, in.pointer, {in.x, in.y});
            break;
        case K::Axis:
            engine_.input().setAxis(in.name, in.x);
            break;
        case K::Button:
            engine_.input().setButton(in.name, in.down);
            break;
        default:  // the screen, the focus and scripts are the runner's
            break;
    }
}

// Maps the front end's finger id to a small one. With 0, 1 and 2 in use, lifting 1 frees it and
// the next finger gets 1 again. A second Down for a known finger, and a Move or Up for an unknown
// one, are ignored.
void InputBridge::applyFinger(std::int64_t finger, PointerEvent::Kind kind, Vec2 canvas) {
    auto it = fingers_.find(finger);
    if (kind == PointerEvent::Kind::Down) {
        if (it != fingers_.end()) return;
        auto used = [&](int n) {
            for (auto& entry : fingers_)
                if (entry.second == n) return true;
            return false;
        };
        int id = 0;
        while (used(id)) ++id;
        fingers_[finger] = id;
        pointer(id, kind, canvas);
        return;
    }
    if (it == fingers_.end()) return;
    // Copied first, because erasing the entry invalidates the iterator.
    int id = it->second;
    if (kind == PointerEvent::Kind::Up) fingers_.erase(it);
    pointer(id, kind, canvas);
}

// Input sees no queued pointer event before this, so it has to run before the frame that should
// react to them.
void InputBridge::flush() {
    for (const PointerEvent& e : pending_) engine_.input().pushPointer(e);
    pending_.clear();
}

void InputBridge::updateAxes() {
    // Either key of a pair counts once, and opposite keys cancel: Right and D together give 1,
    // Right and A give 0.
    auto held = [&](const char* a, const char* b) { return held_.count(a) || held_.count(b); };
    float h = float(held("Right", "D")) - float(held("Left", "A"));
    float v = float(held("Up", "W")) - float(held("Down", "S"));
    engine_.input().setAxis("Horizontal", h);
    engine_.input().setAxis("Vertical", v);
}

void InputBridge::key(const std::string& name, bool down) {
    // An empty name is dropped before it is noted, so it never reaches a recording.
    if (name.empty()) return;
    RecordedInput in;
    in.kind = RecordedInput::Kind::Key;
    in.name = name;
    in.down = down;
    note(in);
    applyKey(name, down);
}

// Runs one key change through every effect: the held set, the axes, the Jump button, Input's key
// state and a Button bound to the key. The held set must change first, since updateAxes() computes
// from it.
void InputBridge::applyKey(const std::string& name, bool down) {
    Input& in = engine_.input();
    if (down) {
        if (!held_.insert(name).second) return;  // a repeat
    } else if (!held_.erase(name)) {
        return;
    }
    updateAxes();
    if (name == "Space") in.setButton("Jump", down);
    if (down)
        in.pressKey(name);
    else
        in.releaseKey(name);
    if (down) {
        if (keyHeldElements_.count(name)) return;
        // Only a button a tap could reach: not one under the pause panel.
        Object* target = nullptr;
        // The walk visits every object, so the check for an empty target is what keeps the first
        // match.
        engine_.forEachObject([&](Object& o) {
            const Button* b = o.get<Button>();
            if (!target && b && b->key == name && o.activeInHierarchy()) target = &o;
        });
        if (!target || !engine_.ui().reachable(*target)) return;
        // Counts downward from -100: with one key already holding a button, the next gets -101.
        // These presses go straight to the UI and skip the pending queue.
        int id = kFirstKeyPointer;  // the highest one no held key is using
        auto taken = [&](int i) {
            return std::any_of(keyHeldElements_.begin(), keyHeldElements_.end(),
                               [i](const auto& e) { return e.second.pointerId == i; });
        };
        while (taken(id)) --id;
        keyHeldElements_[name] = {target->ref(), id};
        engine_.ui().pointerDownOn(*target, id);
    } else if (auto it = keyHeldElements_.find(name); it != keyHeldElements_.end()) {
        // Copied before the erase, as the release below still needs the element and its pointer
        // id.
        KeyHeld held = it->second;
        keyHeldElements_.erase(it);
        // The button that took the press hears the release, even if a
        // transformation has hidden it since.
        if (Object* o = held.element.tryGet()) engine_.ui().pointerUpOn(*o, held.pointerId);
    }
}

void InputBridge::releaseAll() {
    // Works on a copy because pointer() erases from down_ during the loop; the key loop copies
    // held_ for the same reason. The pointer releases are only queued and reach the engine with
    // the next flush(), whereas the keys are released immediately.
    std::vector<std::pair<int, Vec2>> held(down_.begin(), down_.end());
    for (auto& [id, at] : held) pointer(id, PointerEvent::Kind::Up, at);
    fingers_.clear();
    std::set<std::string> keys = held_;
    for (const std::string& k : keys) applyKey(k, false);
}

}  // namespace tv
