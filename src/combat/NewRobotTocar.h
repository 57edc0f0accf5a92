// The robot an enemy vehicle turned into: when the player robot is more than
// 30 units away, it turns back one second later, switching its vehicle on
// again where it stood.
#pragma once

#include "platform/core/Component.h"

class NewRobotTocar : public tv::Component {
  public:
    static void describe(tv::Schema<NewRobotTocar>& s);

    void update() override;
    void SwitchRoboToVehicle();

    tv::ObjectRef EnemyCar;  // the vehicle this robot stands in for
    tv::ObjectRef Player;    // the first "PlayerRobot", looked up while missing
    bool isRoboCreated = false;

    static constexpr float kRange = 30.0f;
    static constexpr float kSwitchDelay = 1.0f;
};
