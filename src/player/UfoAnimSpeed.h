// On the flying craft's transformation model: plays "UfoOut" and "UfoIn" 5.6 times faster than
// authored.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/ClipPlayer.h"

class UfoAnimSpeed : public tv::Component {
  public:
    static void describe(tv::Schema<UfoAnimSpeed>& s);

    void start() override;

  private:
    tv::Ref<tv::ClipPlayer> anim;
    float animSpeed = 5.6f;
};
