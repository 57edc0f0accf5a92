// Light aim assist for the player's guns. The forms cannot tilt their guns,
// so of the enemies within a bullet's reach the one closest to the guns'
// line, inside a narrow cone to the sides and a wider one below (and a
// little above), is where the guns aim: a flying craft can hit the ground,
// the robot a saucer overhead. A moving enemy is led by the time a bullet
// takes to reach it.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// Where a form's guns fire from and which way (unit length).
struct GunLine {
    tv::Vec3 origin{0.0f};
    tv::Vec3 dir{0, 0, 1};
};

class AimAssist {
  public:
    static constexpr float kReach = 65;        // about an enemy gun's reach: a fight, not a snipe
    static constexpr float kSideways = 5;      // degrees either side of the line
    static constexpr float kBelow = 40;        // degrees under it
    static constexpr float kAbove = 20;        // degrees over it
    static constexpr float kAimHeight = 1.0f;  // above an enemy's origin: its body
    static constexpr float kRelist = 0.25f;    // seconds between looks for enemies

    // The point the guns should aim at this frame, if an enemy is in the
    // cone; `shotSpeed` is a bullet's speed. Call once a frame: it follows
    // the enemies' motion from frame to frame.
    std::optional<tv::Vec3> aim(const tv::Component& by, GunLine line, float shotSpeed);

  private:
    struct Enemy {
        tv::ObjectRef object;
        tv::Vec3 last{0.0f};  // where it stood at the previous call
        bool seen = false;
    };
    std::vector<Enemy> enemies_;
    double listedAt_ = -1e9;
    double lastCall_ = -1;
};

// The line from the middle of two muzzles, along the way their bullets go
// (a negative speed fires backwards out of the muzzle).
GunLine gunLineOf(const tv::Object& muzzle1, const tv::Object& muzzle2, float shotSpeed);
