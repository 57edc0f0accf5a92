#include "combat/NewRobotTocar.h"

#include <glm/geometric.hpp>

#include "combat/AIRobotController.h"
#include "platform/content/Schema.h"

void NewRobotTocar::describe(tv::Schema<NewRobotTocar>& s) {
    s.field("EnemyCar", &NewRobotTocar::EnemyCar)
        .field("Player", &NewRobotTocar::Player)
        .field("isRoboCreated", &NewRobotTocar::isRoboCreated)
        .op("SwitchRoboToVehicle", &NewRobotTocar::SwitchRoboToVehicle);
}

void NewRobotTocar::update() {
    if (!Player) {
        // Until the player robot is found (it must be active), stay a robot.
        Player = findWithTag("PlayerRobot");
        return;
    }
    if (glm::distance(object().position(), Player->position()) > kRange)
        invoke("SwitchRoboToVehicle", kSwitchDelay);
}

void NewRobotTocar::SwitchRoboToVehicle() {
    EnemyCar->setActive(true);
    EnemyCar->require<AIRobotController>().isRoboCreated = false;
    destroy(object().ref());  // its other pending calls go with it
}
