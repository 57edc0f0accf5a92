// What a tap on a locked level shows: the level's button (the object named
// "LevelN") shakes sideways, and `message` reads "complete level N-1 first"
// for two seconds. Content binds each lock overlay, which covers its
// level's button while the level is locked, to `Tapped` with N.
#pragma once

#include <map>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class LockedLevelHint : public tv::Component {
  public:
    static constexpr float kShowSeconds = 2;
    static constexpr float kShakeOffset = 30;  // canvas pixels
    static void describe(tv::Schema<LockedLevelHint>& s);
    void start() override;
    void update() override;
    void Tapped(int level);

    tv::ObjectRef message;  // a Text label, hidden until a locked level is tapped

  private:
    std::map<int, tv::Vec3> rest_;  // each shaken button's place at its first shake
    float hideAt_ = 0;
};
