// Keeps the minimap in motion: swings it about its own z axis at 20 degrees
// per second, one way for 5 s, then the other way for 5 s, without end.
#pragma once

#include "platform/core/Component.h"

class MiniMapRotationScript : public tv::Component {
  public:
    static void describe(tv::Schema<MiniMapRotationScript>& s);
    void start() override;
    void update() override;

    void RotateDirection();
    void RotateMap();

    tv::ObjectRef MiniMap;  // the object swung

  private:
    bool RotateRight = true;  // true: +20 degrees per second
};
