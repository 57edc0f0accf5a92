// A small animated scene: a background sliding sideways and back, a text
// strip sliding down and up, two icons spinning to and fro (turning against
// each other) and a blinking point. The slides and spins reverse every 5 s,
// the point toggles every 0.5 s after its first second.
#pragma once

#include "platform/core/Component.h"

class NumbersBgAnim : public tv::Component {
  public:
    static void describe(tv::Schema<NumbersBgAnim>& s);
    void start() override;
    void update() override;
    void MoveDirection();
    void MovePointDirection();

    tv::ObjectRef NumbersBg;
    tv::ObjectRef TextPatch;
    tv::ObjectRef Point;
    tv::ObjectRef icon1;
    tv::ObjectRef icon2;

  private:
    void RotateMap();
    void TextPatchMove();
    void MovePoint();
    void Rotateicon();

    bool MoveRight = true;       // phase of the slides and spins
    bool MoveRightPoint = true;  // phase of the blink
};
