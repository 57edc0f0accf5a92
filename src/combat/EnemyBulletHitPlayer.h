// An enemy bullet: every touch of the player robot takes one point off the
// player's health. The bullet flies on until its lifetime ends.
#pragma once

#include "platform/core/Component.h"

class EnemyBulletHitPlayer : public tv::Component {
  public:
    static void describe(tv::Schema<EnemyBulletHitPlayer>& s);
    void onCollisionEnter(const tv::Collision& hit) override;
};
