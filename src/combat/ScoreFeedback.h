// What a kill looks like on the HUD: a "+500" rises and fades where the
// enemy was (projected through the main camera onto the canvas; a kill out
// of sight shows under the points counter), and the points counter swells
// and settles. Popups that would land on one another stack up.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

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
    bool toCanvas(tv::Vec3 world, tv::Vec2& out) const;

    static constexpr float kRise = 70;        // canvas pixels
    static constexpr float kLifetime = 1.1f;  // seconds
    // A popup's footprint: one that would land on a popup still rising
    // from an earlier kill goes just above it (below it near the top), so
    // kills in one place read as a column of "+500"s instead of one blur.
    static constexpr float kPopupWidth = 120, kPopupHeight = 44;
    // The highest a popup where the enemy was starts, so that it rises to
    // just under the top bar.
    static constexpr float kHighest = 560;

  private:
    tv::Vec2 clearOfOthers(tv::Vec2 at) const;
};
