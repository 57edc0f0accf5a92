// What a kill looks like on the HUD: a "+500" rises and fades where the
// enemy was (projected through the main camera onto the canvas; a kill out
// of sight shows under the points counter), and the points counter swells
// and settles.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

class ScoreFeedback : public tv::Component {
  public:
    static void describe(tv::Schema<ScoreFeedback>& s);

    tv::ObjectRef Counter;  // the points read-out
    tv::Vec4 Color{1, 0.88f, 0.2f, 1};

    // An enemy worth `points` was destroyed at `where`: tells the level's
    // ScoreFeedback, if it has one.
    static void enemyDestroyed(const tv::Component& by, tv::Vec3 where, int points);
    void popup(tv::Vec3 where, int points);

    // Where a world point shows on the 1280 x 720 canvas through the main
    // camera; false when it is behind the camera or there is none.
    static bool toCanvas(tv::Engine& engine, tv::Vec3 world, tv::Vec2& out);

    static constexpr float kRise = 70;        // canvas pixels
    static constexpr float kLifetime = 1.1f;  // seconds
};
