// On the bus's transformation model: plays "BusOut" and "BusIn" 5.6 times faster than authored.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/ClipPlayer.h"

class BusAnimspeed : public tv::Component {
  public:
    static void describe(tv::Schema<BusAnimspeed>& s);

    void start() override;

  private:
    tv::Ref<tv::ClipPlayer> anim;
    float animSpeed = 5.6f;
};
