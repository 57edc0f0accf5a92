// Screen UI: elements live in the scene graph under a Canvas. Canvas units
// are pixels of a 1280 x 720 landscape reference screen, origin at the
// bottom-left, x right, y up; an element's world position is its canvas
// position (its centre), its size is `size` x its world scale. The front end
// scales the canvas to the real screen.
//
// Pointer routing (frame step 1): a pointer going down is given to the
// topmost active element under it (the last one drawn: later siblings and
// children draw over earlier ones) that takes pointer events, or to its
// nearest parent that does; that element then gets that pointer's drags and
// its up, wherever the pointer is, even if it was hidden meanwhile. A Button
// is clicked when the pointer goes up over it.
//
// Touch targets: an element that takes pointer events is hit not only
// inside its drawn rectangle but inside its hit rectangle: the drawn one
// grown to at least kMinTargetPoints on each side and by kHitMarginPoints
// all round (points: see Screen), so a small shape still takes a thumb and
// a tap just beside a button finds it. Where hit rectangles meet, a tap
// inside a drawn rectangle goes to that element, else to the nearest one;
// a margin reaches over a larger element drawn under it (a look area, a
// bar) but never over a drawn element on top.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace tv {

class Anchor;
class Engine;

// Marks the root of a screen UI.
class Canvas : public Component {
  public:
    static void describe(Schema<Canvas>& s);
    int sortOrder = 0;  // canvases paint in increasing order
};

// A coloured rectangle (or disc), with a fill amount for bars.
class Image : public Component {
  public:
    static void describe(Schema<Image>& s);
    Vec2 size{100, 100};
    Vec4 color{1, 1, 1, 1};
    float fillAmount = 1;        // 0..1, filled from the left
    std::string shape = "rect";  // "rect", "round" (rounded), "circle"
    bool raycastTarget = true;
    float opacity() const { return color.a; }
    void setOpacity(float a) { color.a = a; }
};

class Text : public Component {
  public:
    static void describe(Schema<Text>& s);
    std::string text;
    Vec2 size{300, 60};
    float fontSize = 32;  // reference pixels
    Vec4 color{1, 1, 1, 1};
    std::string align = "center";  // "left", "center", "right"
    bool raycastTarget = false;
};

class Button : public Component {
  public:
    static void describe(Schema<Button>& s);
    bool wantsPointer() const override { return true; }
    void onPointerDown(const Pointer& p) override;
    void onPointerUp(const Pointer& p) override;
    void onDisable() override { pressed = false; }
    // Run the click binding (as a tap on the button would).
    void click();
    // The pointer that pressed it came up (over it or not): runs `onUp` if
    // `onDown` ran, then clicks if it was pressed and `over` it.
    void release(bool over);

    Binding onClick;
    // Held controls (fire, climb): called as the pointer goes down on the
    // button and as that pointer comes up again, wherever it is then.
    Binding onDown;
    Binding onUp;
    bool interactable = true;
    Vec4 pressedTint{0.75f, 0.75f, 0.75f, 1};
    // A desktop key that holds the button down as a finger on it would (the
    // engine's key name: "F", "2"); none when empty. The window's keyboard
    // gives the key to the first active button that names it.
    std::string key;
    bool pressed = false;  // held right now

  private:
    bool downSent_ = false;  // onDown ran; onUp is owed
};

class Slider : public Component {
  public:
    static void describe(Schema<Slider>& s);
    bool wantsPointer() const override { return interactable; }
    void onPointerDown(const Pointer& p) override;
    void onPointerDrag(const Pointer& p) override;
    // Set the value (clamped); fires onValueChanged when it changes.
    void setValue(float v);
    float normalized() const;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    Binding onValueChanged;  // called with the new value

  private:
    void setFromPointer(const Pointer& p);
};

// An on-screen stick: dragging it sets two virtual axes in -1..1, released
// it sets them back to 0. Its knob, if any, is its first child.
class Joystick : public Component {
  public:
    static void describe(Schema<Joystick>& s);
    bool wantsPointer() const override { return true; }
    void onPointerDown(const Pointer& p) override;
    void onPointerDrag(const Pointer& p) override;
    void onPointerUp(const Pointer& p) override;
    void onDisable() override;

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float radius = 100;  // canvas pixels for full deflection
    Vec2 value{0.0f};

  private:
    void setFrom(const Pointer& p);
};

// An on-screen button that holds a virtual-input button (such as "Jump").
class VirtualButton : public Component {
  public:
    static void describe(Schema<VirtualButton>& s);
    bool wantsPointer() const override { return true; }
    void onPointerDown(const Pointer&) override;
    void onPointerUp(const Pointer&) override;
    void onDisable() override;
    std::string buttonName = "Jump";
};

// The UI service: hit testing and pointer routing.
class Ui {
  public:
    explicit Ui(Engine& engine) : engine_(engine) {}
    // The topmost active element with an Image (or Text) that is a raycast
    // target under `p`, or nullptr.
    Object* hitTest(Vec2 p) const;
    // The element (or nearest parent) that takes pointer events.
    static Object* pointerTarget(Object* hit);
    // The active canvases with their Canvas enabled, in drawing order.
    static std::vector<Object*> canvasesInOrder(Engine& engine);
    // The rectangle of an element: centre and size in canvas pixels.
    static bool rectOf(const Object& o, Vec2& centre, Vec2& size);
    // Where a tap reaches it (the class comment): centre and size in canvas
    // pixels; false for an element that draws nothing.
    bool hitRectOf(const Object& o, Vec2& centre, Vec2& size) const;
    static constexpr float kMinTargetPoints = 48;
    static constexpr float kHitMarginPoints = 6;
    // Anchored elements (Anchor.h): placed for the screen as it is now.
    void layout();
    void addAnchor(Anchor* a);
    void removeAnchor(Anchor* a);
    // Frame step 1.
    void routePointerEvents();
    // Direct down/up on an element, as a tap on it (scripts).
    void pointerDownOn(Object& element, int id);
    void pointerUpOn(Object& element, int id);
    // True when a tap at the element's centre would reach it: nothing drawn
    // over it (a panel shown on top) takes the pointer instead.
    bool reachable(Object& element) const;
    // Lifts every pointer held on an element (the game paused, the window
    // lost the focus): held controls hear their release, nothing is clicked.
    void releaseAll();
    void clear() { captured_.clear(); }

  private:
    struct Capture {
        int id;
        Handle object;
        Vec2 last;
        Vec2 pressPos;
    };
    void send(Object& target, int kind, const Pointer& p);
    Engine& engine_;
    std::vector<Capture> captured_;
    std::vector<Anchor*> anchors_;
};

}  // namespace tv
