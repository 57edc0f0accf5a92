// An enemy vehicle that is a robot in disguise: when any of the player's
// three forms comes within 30 units, it turns into a robot one second
// later. The robot (NewRobotTocar) turns it back.
#pragma once

#include "platform/core/Component.h"

class AIRobotController : public tv::Component {
  public:
    static void describe(tv::Schema<AIRobotController>& s);

    void start() override;
    void update() override;
    void SwitchVehicleToRobo();

    static tv::Ref<AIRobotController> instance;  // the last vehicle to come to life
    tv::TemplateRef EnemyRobot;                  // must carry a NewRobotTocar
    tv::ObjectRef PlayerRobot;
    tv::ObjectRef PlayerBus;
    tv::ObjectRef PlayerUfo;
    tv::ObjectRef EnemyRobo;     // the robot standing in for this vehicle
    bool isRoboCreated = false;  // turned into a robot right now

    static constexpr float kRange = 30.0f;
    static constexpr float kSwitchDelay = 1.0f;
};
