// Drives a vehicle on its own, out to an end point and back toward where it
// started: out until it is within 5 units of the end point, back until it
// is as far from the end point as its start is.
#pragma once

#include "platform/core/Component.h"

class CarDriving : public tv::Component {
  public:
    static void describe(tv::Schema<CarDriving>& s);

    tv::ObjectRef mt_endPoint;  // read each frame, so it may move

  private:
    tv::Vec3 mv_startPoint{0.0f};
    bool mb_moveBack = false;

  public:
    float mf_carSpeed = 0;  // units per second

  private:
    float _startDist = 0;

  public:
    void start() override;
    void update() override;
    void CarDrive();

    static constexpr float kTurnBackDistance = 5.0f;
};
