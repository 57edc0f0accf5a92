// The player's missile: striking ordinary ("Untagged") scenery shows the
// hit effect where the missile is, and the transformation controller puts
// it back later. Enemies handle missiles themselves; the missile's lifetime
// belongs to the weapons.
#pragma once

#include "platform/core/Component.h"

class MissileCollision : public tv::Component {
  public:
    static void describe(tv::Schema<MissileCollision>& s);
    void onCollisionEnter(const tv::Collision& hit) override;
};
