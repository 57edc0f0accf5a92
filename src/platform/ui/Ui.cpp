/*
 * Finds which element lies under a pointer, hands it the pointer's press, drags and release, and
 * turns these into button clicks, slider values and virtual input. A queued press goes through
 * hitTest, pointerTarget and send, which calls the element's components. The shared list captured_
 * ties a pointer id to the element it pressed, so later moves and the release go there and not to
 * whatever is under the pointer by then. Scripts press and release elements directly, using the
 * same list.
 */
#include "platform/ui/Ui.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Schema.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineInternals.h"
#include "platform/sound/Audio.h"
#include "platform/ui/Input.h"

namespace tv {

void Canvas::describe(Schema<Canvas>& s) {
    s.field("sortOrder", &Canvas::sortOrder);
}

void Image::describe(Schema<Image>& s) {
    s.field("size", &Image::size)
        .field("color", &Image::color)
        .field("fillAmount", &Image::fillAmount)
        .field("shape", &Image::shape)
        .field("raycastTarget", &Image::raycastTarget);
}

void Text::describe(Schema<Text>& s) {
    s.field("text", &Text::text)
        .field("size", &Text::size)
        .field("fontSize", &Text::fontSize)
        .field("color", &Text::color)
        .field("align", &Text::align)
        .field("raycastTarget", &Text::raycastTarget);
}

void Button::describe(Schema<Button>& s) {
    s.field("onClick", &Button::onClick)
        .field("onDown", &Button::onDown)
        .field("onUp", &Button::onUp)
        .field("interactable", &Button::interactable)
        .field("pressedTint", &Button::pressedTint)
        .field("key", &Button::key)
        .op("Click", &Button::click);
}

void Button::onPointerDown(const Pointer&) {
    if (!interactable) return;
    pressed = true;
    // True also when just onUp is bound, so a button without onDown still hears its release. It is
    // set before onDown runs, so a release caused by that binding finds it.
    downSent_ = onDown.isSet() || onUp.isSet();
    if (onDown.isSet()) EngineInternals::callBinding(engine(), onDown);
}

void Button::onPointerUp(const Pointer& p) {
    // Clicked only if released over this button.
    Object* hit = engine().ui().hitTest(p.position);
    // Going through pointerTarget makes a release over a child label count, as long as nothing
    // nearer than the button takes pointers.
    release(Ui::pointerTarget(hit) == &object());
}

void Button::release(bool over) {
    // The release of a held control reaches it even if it was hidden
    // meanwhile (its panel switched off while the finger stayed down).
    if (downSent_) {
        // Cleared before the call, so a release triggered from within onUp can't run onUp a second
        // time.
        downSent_ = false;
        if (onUp.isSet()) EngineInternals::callBinding(engine(), onUp);
    }
    // Read after onUp has run: if that binding disables the button, onDisable has cleared pressed
    // and no click follows.
    bool wasPressed = pressed;
    pressed = false;
    // The owed onUp above ignores interactable, but the click doesn't: a button switched to
    // non-interactable while held runs onUp and skips click.
    if (wasPressed && interactable && over && object().activeInHierarchy()) click();
}

// Tests neither pressed nor interactable; release does that for pointers, while the Click
// operation comes straight here.
void Button::click() {
    engine().audio().playButton();
    EngineInternals::callBinding(engine(), onClick);
}

void Slider::describe(Schema<Slider>& s) {
    s.field("value", &Slider::value)
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("interactable", &Slider::interactable)
        .field("onValueChanged", &Slider::onValueChanged);
}

void Slider::setValue(float v) {
    // std::clamp needs its low bound first, and a slider may run backwards: minValue 10 and
    // maxValue 0 still clamp to 0..10.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    // Besides avoiding needless calls, this ends the recursion when the binding sets the same
    // value again.
    if (v == value) return;
    value = v;
    EngineInternals::callBinding(engine(), onValueChanged, OpArg::of(value));
}

float Slider::normalized() const {
    // An empty range gives 0 instead of dividing by zero. A backwards one works: from 10 to 0,
    // value 4 gives (4 - 10) / (0 - 10) = 0.6.
    return maxValue != minValue ? (value - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::onPointerDown(const Pointer& p) {
    setFromPointer(p);
}
void Slider::onPointerDrag(const Pointer& p) {
    setFromPointer(p);
}

void Slider::setFromPointer(const Pointer& p) {
    Vec2 c, size;
    // Checking the width covers both divisions below, since the height divides only when it is
    // larger than the width.
    if (!Ui::rectOf(object(), c, size) || size.x <= 0) return;
    // Vertical sliders (taller than wide) run bottom to top.
    float k = size.y > size.x ? (p.position.y - (c.y - size.y / 2)) / size.y
                              : (p.position.x - (c.x - size.x / 2)) / size.x;
    // A horizontal slider 200 wide centred at x 300 starts at 200, so a pointer at 350 gives k =
    // 0.75, or 7.5 in a 0..10 range. Pointers dragged past an end stay at that end.
    setValue(minValue + std::clamp(k, 0.0f, 1.0f) * (maxValue - minValue));
}

void Joystick::describe(Schema<Joystick>& s) {
    s.field("horizontalAxis", &Joystick::horizontalAxis)
        .field("verticalAxis", &Joystick::verticalAxis)
        .field("radius", &Joystick::radius);
}

void Joystick::setFrom(const Pointer& p) {
    Vec2 d = p.position - Vec2(object().position());
    if (radius > 0) d /= radius;
    float len = glm::length(d);
    // Limits the length, not each axis, so the direction is kept. With radius 100, an offset of
    // (150, 200) becomes (1.5, 2), length 2.5, then (0.6, 0.8), and the knob sits at (60, 80). The
    // test also avoids dividing by zero at the centre.
    if (len > 1) d /= len;
    value = d;
    input().setVirtualAxis(horizontalAxis, d.x);
    input().setVirtualAxis(verticalAxis, d.y);
    if (!object().children().empty()) object().children()[0]->setLocalPosition(Vec3(d * radius, 0));
}

void Joystick::onPointerDown(const Pointer& p) {
    setFrom(p);
}
void Joystick::onPointerDrag(const Pointer& p) {
    setFrom(p);
}
void Joystick::onPointerUp(const Pointer&) {
    onDisable();
}
// Doubles as the release, so a stick disabled while held doesn't leave its axes deflected.
void Joystick::onDisable() {
    value = {0, 0};
    input().setVirtualAxis(horizontalAxis, 0);
    input().setVirtualAxis(verticalAxis, 0);
    if (!object().children().empty()) object().children()[0]->setLocalPosition(Vec3(0));
}

void VirtualButton::describe(Schema<VirtualButton>& s) {
    s.field("buttonName", &VirtualButton::buttonName);
}
void VirtualButton::onPointerDown(const Pointer&) {
    input().setVirtualButton(buttonName, true);
}
void VirtualButton::onPointerUp(const Pointer&) {
    input().setVirtualButton(buttonName, false);
}
void VirtualButton::onDisable() {
    input().setVirtualButton(buttonName, false);
}

// --- the service ----------------------------------------------------------------

bool Ui::rectOf(const Object& o, Vec2& centre, Vec2& size) {
    Vec2 base;
    if (auto* img = o.get<Image>())
        base = img->size;
    else if (auto* txt = o.get<Text>())
        base = txt->size;
    else
        return false;
    Vec3 s = o.lossyScale();
    Vec3 p = o.position();
    centre = {p.x, p.y};
    // A mirrored element has a negative scale; hitTest compares distances with half the size,
    // which must not be negative. Size 100 x 50 at scale (-2, 1) gives 200 x 50.
    size = {std::abs(base.x * s.x), std::abs(base.y * s.y)};
    return true;
}

static bool isTarget(const Object& o) {
    // An Image decides alone: if it isn't a target, a Text on the same object is not asked.
    if (auto* img = o.get<Image>()) return img->raycastTarget && img->enabled();
    if (auto* txt = o.get<Text>()) return txt->raycastTarget && txt->enabled();
    return false;
}

Object* Ui::hitTest(Vec2 p) const {
    // The last element drawn under p: canvases by sort order, then depth first.
    std::vector<std::pair<int, Object*>> canvases;
    engine_.forEachObject([&](Object& o) {
        if (auto* c = o.get<Canvas>(); c && o.activeInHierarchy())
            canvases.push_back({c->sortOrder, &o});
    });
    // Stable, so canvases with equal sortOrder keep the order in which they were visited.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](auto& a, auto& b) { return a.first < b.first; });
    Object* hit = nullptr;
    std::function<void(Object&)> walk = [&](Object& o) {
        // An inactive object ends the walk for its whole branch.
        if (!o.activeInHierarchy()) return;
        Vec2 c, s;
        if (isTarget(o) && rectOf(o, c, s) && std::abs(p.x - c.x) <= s.x / 2 &&
            std::abs(p.y - c.y) <= s.y / 2)
            hit = &o;
        // Children are walked even when p misses their parent, so they can be hit outside its
        // rectangle. Coming later, they overwrite a hit on the parent.
        for (size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i]);
    };
    for (auto& [order, canvas] : canvases) walk(*canvas);
    return hit;
}

// The search starts at the hit object itself; null gives nullptr. A slider that isn't interactable
// wants no pointer, so its press passes up to a parent.
Object* Ui::pointerTarget(Object* hit) {
    for (Object* o = hit; o; o = o->parent())
        for (auto& c : o->components())
            if (c->enabled() && c->wantsPointer()) return o;
    return nullptr;
}

// Kind 0 is a press, 1 a drag, and other values a release.
void Ui::send(Object& target, int kind, const Pointer& p) {
    // Collected before any handler runs, because a handler may change the target's component list.
    std::vector<Component*> comps;
    for (auto& c : target.components())
        if (c->enabled() && c->wantsPointer()) comps.push_back(c.get());
    for (Component* c : comps) {
        // If a handler hides the target, its remaining components miss a press or drag but still
        // get a release, so none is left held.
        if (!target.activeInHierarchy() && kind != 2) break;
        switch (kind) {
            case 0:
                EngineInternals::guarded(engine_, c, "onPointerDown", [&] { c->onPointerDown(p); });
                break;
            case 1:
                EngineInternals::guarded(engine_, c, "onPointerDrag", [&] { c->onPointerDrag(p); });
                break;
            default:
                EngineInternals::guarded(engine_, c, "onPointerUp", [&] { c->onPointerUp(p); });
                break;
        }
    }
}

void Ui::routePointerEvents() {
    for (const PointerEvent& e : engine_.input().pointerEvents()) {
        auto cap = std::find_if(captured_.begin(), captured_.end(),
                                [&](const Capture& c) { return c.id == e.id; });
        switch (e.kind) {
            case PointerEvent::Kind::Down: {
                if (cap != captured_.end()) captured_.erase(cap);
                Object* target = pointerTarget(hitTest(e.position));
                if (!target) break;
                // Stored before send, so a handler that calls releaseAll finds this press. The
                // object is kept as a handle and resolved again at each event, as it may be gone
                // by then.
                captured_.push_back({e.id, target->handle(), e.position, e.position});
                send(*target, 0, {e.id, e.position, {0, 0}, e.position});
                break;
            }
            case PointerEvent::Kind::Move: {
                if (cap == captured_.end()) break;
                Pointer p{e.id, e.position, e.position - cap->last, cap->pressPos};
                // Advances even while the element is hidden, so once shown again it gets the
                // latest step and not one large jump.
                cap->last = e.position;
                if (Object* o = engine_.resolve(cap->object); o && o->activeInHierarchy())
                    send(*o, 1, p);
                break;
            }
            case PointerEvent::Kind::Up: {
                if (cap == captured_.end()) break;
                Pointer p{e.id, e.position, e.position - cap->last, cap->pressPos};
                // Copied out because erase invalidates cap; erasing first also means handlers see
                // the pointer as already let go.
                Handle h = cap->object;
                captured_.erase(cap);
                if (Object* o = engine_.resolve(h); o && o->activeInHierarchy()) {
                    send(*o, 2, p);
                } else if (o) {
                    // Hidden since the press: a held button still hears its release.
                    for (auto& c : o->components())
                        if (auto* b = dynamic_cast<Button*>(c.get()))
                            EngineInternals::guarded(engine_, b, "onPointerUp",
                                                     [&] { b->release(false); });
                }
                break;
            }
        }
    }
}

bool Ui::reachable(Object& element) const {
    Object* target = pointerTarget(&element);
    Vec3 p = element.position();
    // Compares targets, not elements, so a label inside a button counts as reachable when the tap
    // would go to that button.
    return target && pointerTarget(hitTest({p.x, p.y})) == target;
}

void Ui::releaseAll() {
    std::vector<Capture> held;
    // Empties captured_ before any handler runs: presses made by handlers are kept, and a later up
    // from a lifted pointer finds no capture and is ignored.
    held.swap(captured_);
    for (const Capture& cap : held) {
        Object* o = engine_.resolve(cap.object);
        if (!o) continue;
        Pointer p{cap.id, cap.last, {0, 0}, cap.pressPos};
        for (auto& c : o->components()) {
            if (!c->enabled() || !c->wantsPointer()) continue;
            if (auto* b = dynamic_cast<Button*>(c.get())) {
                // Calls release directly because Button::onPointerUp would hit test the last
                // position and could click.
                EngineInternals::guarded(engine_, b, "onPointerUp", [&] { b->release(false); });
                continue;
            }
            Component* raw = c.get();
            EngineInternals::guarded(engine_, raw, "onPointerUp", [&] { raw->onPointerUp(p); });
        }
    }
}

void Ui::pointerDownOn(Object& element, int id) {
    Object* target = pointerTarget(&element);
    if (!target) target = &element;
    // The position is the element's own centre, even when a parent takes the press.
    Vec3 p = element.position();
    Vec2 pos{p.x, p.y};
    // Direct presses hold per element: a script may hold two at once.
    Handle h = target->handle();
    std::erase_if(captured_, [&](const Capture& c) { return c.id == id && c.object == h; });
    captured_.push_back({id, h, pos, pos});
    send(*target, 0, {id, pos, {0, 0}, pos});
}

void Ui::pointerUpOn(Object& element, int id) {
    Object* target = pointerTarget(&element);
    if (!target) target = &element;
    Vec3 p = element.position();
    Vec2 pos{p.x, p.y};
    Handle h = target->handle();
    // No capture is required: an up without a press still reaches the components, though a Button
    // clicks only if it was pressed.
    std::erase_if(captured_, [&](const Capture& c) { return c.id == id && c.object == h; });
    // A scripted up counts as released over the element, whatever covers it.
    for (auto& c : target->components()) {
        if (!c->enabled() || !c->wantsPointer()) continue;
        if (auto* b = dynamic_cast<Button*>(c.get())) {
            EngineInternals::guarded(engine_, b, "onPointerUp", [&] { b->release(true); });
            continue;
        }
        Component* raw = c.get();
        EngineInternals::guarded(engine_, raw, "onPointerUp", [&] {
            raw->onPointerUp({id, pos, {0, 0}, pos});
        });
    }
}

}  // namespace tv
