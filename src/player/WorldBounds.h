// Keeps the player in the world. Each frame it remembers where the shown
// form last stood safely inside the city (the `SafeMin`..`SafeMax` box);
// a form found outside the world (`Min`..`Max`: below the ground, past the
// walls or above the ceiling) is put back there, at rest, with the log
// line "back in the world". Walls and a ceiling in the scene keep the
// forms in; this catches whatever still gets through.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class WorldBounds : public tv::Component {
  public:
    static void describe(tv::Schema<WorldBounds>& s);
    void start() override;
    void update() override;

    std::vector<tv::ObjectRef> Forms;  // the player's form objects
    tv::Vec3 Min{-200, -8, -200};
    tv::Vec3 Max{200, 170, 370};
    tv::Vec3 SafeMin{-195, -0.5f, -195};
    tv::Vec3 SafeMax{195, 165, 186};

  private:
    tv::Vec3 lastSafe{0.0f};
    bool haveSafe = false;
};
