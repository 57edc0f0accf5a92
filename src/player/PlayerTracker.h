// Where the player is, for everything that hunts it: the form that is out
// (the first of `Forms` shown), the point enemies aim at (its place raised
// by that form's entry in `AimHeights`) and how fast that point moves. While
// a transformation plays and no form is shown, the last form keeps counting
// where it stood.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class PlayerTracker : public tv::Component {
  public:
    static void describe(tv::Schema<PlayerTracker>& s);
    void update() override;

    std::vector<tv::ObjectRef> Forms;  // the robot, the bus, the craft
    std::vector<float> AimHeights;     // per form: its middle above its place
    float Smoothing = 8;               // how quickly the measured speed follows (per second)

    // The aim point and its velocity, as of the last frame (the first form's
    // place before any frame has run).
    tv::Vec3 aimPoint() const;
    tv::Vec3 velocity() const { return velocity_; }
    // Which of `Forms` is out (or was last out); -1 with no forms.
    int form() const { return form_; }
    // That form's object (null with no forms).
    const tv::Object* out() const { return form_ >= 0 ? Forms[form_].tryGet() : nullptr; }
    // Where the aim point will be in `seconds`, if it keeps its speed.
    tv::Vec3 ahead(float seconds) const { return aimPoint() + velocity_ * seconds; }

  private:
    int shownForm() const;
    int form_ = -1;
    bool measured_ = false;
    tv::Vec3 aim_{0.0f};
    tv::Vec3 velocity_{0.0f};
};
