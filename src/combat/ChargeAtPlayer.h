// An enemy that comes for the player: while the player's form that is out
// (the level's PlayerTracker) is within `Range` and farther than `StandOff`,
// it closes in over the ground at `Speed`, keeping its height. Enemy robots
// charge this way as their guns fire. A building in the way turns the
// charge along its wall; one the robot cannot slide along stops it there.
#pragma once

#include "platform/core/Component.h"
#include "player/PlayerTracker.h"

class ChargeAtPlayer : public tv::Component {
  public:
    static void describe(tv::Schema<ChargeAtPlayer>& s);
    void start() override;
    void update() override;

    float Range = 60;
    float StandOff = 10;
    float Speed = 7;  // units per second

  private:
    tv::Ref<PlayerTracker> tracker_;
};
