/*
 * Keeps the input state a frame reads. State that lasts (axis values, held buttons and keys, live
 * touches, pointer position) sits apart from state of one frame (down and up sets, pointer events,
 * mouse motion). The setters compare with the lasting state to find the edges, and endFrame drops
 * the per-frame part, so it has to run after the frame's readers. Virtual queries combine their
 * own layer with the platform one of the same name.
 */
#include "platform/ui/Input.h"

#include <algorithm>
#include <cmath>

namespace tv {

float Input::axis(std::string_view name) const {
    auto it = axes_.find(name);
    float v = it == axes_.end() ? 0.0f : it->second;
    // Motion is added to the set value and the sum is not clamped: with the axis set to 0.5, a
    // drag of 10 pixels reads 1.5.
    if (name == "Mouse X") v += mouseMotion_.x * kMouseAxisPerPixel;
    if (name == "Mouse Y") v += mouseMotion_.y * kMouseAxisPerPixel;
    return v;
}

void Input::setAxis(std::string_view name, float value) {
    axes_[std::string(name)] = value;
}

bool Input::button(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second;
}
bool Input::buttonDown(std::string_view name) const {
    return buttonsDown_.count(name) > 0;
}
bool Input::buttonUp(std::string_view name) const {
    return buttonsUp_.count(name) > 0;
}

void Input::setButton(std::string_view name, bool held) {
    // Read before the write below, or no edge could be seen. A press and release within one frame
    // leaves the name in both edge sets, so a short tap is still noticed although button() is
    // already false.
    bool was = button(name);
    buttons_[std::string(name)] = held;
    if (held && !was) buttonsDown_.insert(std::string(name));
    if (!held && was) buttonsUp_.insert(std::string(name));
}

bool Input::keyDown(std::string_view key) const {
    return keysDown_.count(key) > 0;
}
bool Input::key(std::string_view key) const {
    return keysHeld_.count(key) > 0;
}

void Input::pressKey(std::string_view key) {
    // A repeated press while held is no new keyDown, but it still counts as an input event.
    if (!keysHeld_.count(key)) keysDown_.insert(std::string(key));
    keysHeld_.insert(std::string(key));
    ++keyEvents_;
}

void Input::releaseKey(std::string_view key) {
    // keysDown_ is left alone, so a key tapped within one frame still reports keyDown until
    // endFrame.
    keysHeld_.erase(std::string(key));
    ++keyEvents_;
}

float Input::virtualAxis(std::string_view name) const {
    auto it = virtualAxes_.find(name);
    if (it != virtualAxes_.end() && it->second != 0.0f) return it->second;
    return axis(name);
}

void Input::setVirtualAxis(std::string_view name, float value) {
    // Unlike setAxis, this limits the value: 1.4 is stored as 1. A stored 0 counts as unset, so a
    // centred stick lets a held key through.
    virtualAxes_[std::string(name)] = std::clamp(value, -1.0f, 1.0f);
}

bool Input::virtualButton(std::string_view name) const {
    auto it = virtualButtons_.find(name);
    return (it != virtualButtons_.end() && it->second) || button(name);
}

bool Input::virtualButtonDown(std::string_view name) const {
    return virtualButtonsDown_.count(name) > 0 || buttonDown(name);
}

void Input::setVirtualButton(std::string_view name, bool held) {
    // Looks at the virtual map alone. Asking virtualButton() would include the platform button,
    // and holding that would hide the virtual press.
    auto it = virtualButtons_.find(name);
    bool was = it != virtualButtons_.end() && it->second;
    virtualButtons_[std::string(name)] = held;
    if (held && !was) virtualButtonsDown_.insert(std::string(name));
}

void Input::pushPointer(const PointerEvent& e) {
    events_.push_back(e);
    // The touch list: one entry per finger down, in the order they went down.
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.id == e.id; });
    // Negative ids, such as the mouse's, never enter the touch list.
    if (e.id >= 0) {
        if (e.kind == PointerEvent::Kind::Down) {
            if (it == touches_.end()) {
                touches_.push_back({e.id, e.position, {0, 0}, Touch::Phase::Began});
            }
        } else if (it != touches_.end()) {
            it->delta = e.position - it->position;
            it->position = e.position;
            it->phase =
                e.kind == PointerEvent::Kind::Up ? Touch::Phase::Ended : Touch::Phase::Moved;
        }
    }
    // The primary pointer: the mouse, or the first finger down.
    bool primary = e.id < 0 || !hasPrimary_ || e.id == primaryId_;
    if (!primary) return;
    if (e.kind == PointerEvent::Kind::Down) {
        // Only a finger claims the primary role. After a mouse press the next finger down can
        // still take it.
        hasPrimary_ = e.id >= 0;
        primaryId_ = e.id;
        pointerHeld_ = true;
    } else {
        // Measured from the old position, so it must come before the update at the end. A Down
        // adds no motion: a finger landing at x 900 after one at x 100 is no drag of 800.
        if (pointerHeld_ || e.id < 0) mouseMotion_ += e.position - pointerPosition_;
        if (e.kind == PointerEvent::Kind::Up) {
            pointerHeld_ = false;
            hasPrimary_ = false;
        }
    }
    pointerPosition_ = e.position;
}

void Input::endFrame() {
    events_.clear();
    buttonsDown_.clear();
    buttonsUp_.clear();
    virtualButtonsDown_.clear();
    keysDown_.clear();
    keyEvents_ = 0;
    mouseMotion_ = {0, 0};
    // Ended touches stay listed until here, so the frame in which a finger lifts can still see it.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (auto& t : touches_) {
        t.phase = Touch::Phase::Stationary;
        t.delta = {0, 0};
    }
}

}  // namespace tv
