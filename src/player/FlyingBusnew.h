// Flies its object by the on-screen stick: forward and back along its own
// forward axis, turning about its own vertical axis. Height comes from
// elsewhere.
#pragma once

#include "platform/core/Component.h"

class FlyingBusnew : public tv::Component {
  public:
    static void describe(tv::Schema<FlyingBusnew>& s);

    float speed = 10;           // units per second at full stick
    float rotationSpeed = 100;  // degrees per second at full stick

    void update() override;
};
