// The robot's footsteps: one step sound for every `stride` units it walks
// on the ground, so the steps quicken as it speeds up and stop when it
// stands, jumps or falls. A jump to a far place (the world's edge putting
// it back) is not a walk.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "state/SoundNames.h"

class Footsteps : public tv::Component {
  public:
    static void describe(tv::Schema<Footsteps>& s);
    void onEnable() override;
    void update() override;

    std::string sound = sounds::Footstep;
    float stride = 3.2f;

  private:
    tv::Vec3 last_{0};
    float walked_ = 0;
};
