// Spins its object about its own vertical axis every frame while bobbing it
// between two heights, a new height asked for every half second.
#pragma once

#include "platform/core/Component.h"

class RotateSpaceship : public tv::Component {
  public:
    static void describe(tv::Schema<RotateSpaceship>& s);

    float speed = 2;  // degrees per frame

    void start() override;
    void update() override;
    void UpSpaceship();
    void downSpaceship();

    static constexpr float kHighY = 3.29f;
    static constexpr float kLowY = 2.29f;
    static constexpr float kFirstBob = 0.2f;
    static constexpr float kBobEvery = 0.5f;
    static constexpr float kBobDelay = 0.1f;
};
