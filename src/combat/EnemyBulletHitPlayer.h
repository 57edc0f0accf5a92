// An enemy bullet: every touch of the player takes one point off the
// player's health, whichever form is out: the robot ("PlayerRobot"), the bus
// or the craft ("Player"; the craft's hull is a "PlayerRobot" part of it).
// One touch is one point: a bullet that meets two colliders of the player
// in the same step counts once, while one that bounces back later counts
// again. The bullet flies on until its lifetime ends.
#pragma once

#include "platform/core/Component.h"

class EnemyBulletHitPlayer : public tv::Component {
  public:
    static void describe(tv::Schema<EnemyBulletHitPlayer>& s);
    void onCollisionEnter(const tv::Collision& hit) override;

  private:
    float lastHit_ = -1;  // game time of the last point taken
};
