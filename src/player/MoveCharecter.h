// A scripted walker: walks a robot model straight to a point, showing the
// "Walking" clip, and switches to "Idle" at a fixed time, arrived or not.
#pragma once

#include "platform/core/Component.h"

class MoveCharecter : public tv::Component {
  public:
    static void describe(tv::Schema<MoveCharecter>& s);

    tv::ObjectRef target;  // the point to walk to; followed if it moves
    float speed = 0;       // units per second

    void start() override;
    void update() override;
    void CalltoAnim();

    static constexpr float kIdleAfter = 5.125f;
};
