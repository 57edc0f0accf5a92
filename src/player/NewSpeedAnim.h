// On the robot's transformation model: plays "RoboOut" and "RoboIn" 5.6 times faster than authored.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/ClipPlayer.h"

class NewSpeedAnim : public tv::Component {
  public:
    static void describe(tv::Schema<NewSpeedAnim>& s);

    void start() override;

  private:
    tv::Ref<tv::ClipPlayer> anim;
    float animSpeed = 5.6f;
};
