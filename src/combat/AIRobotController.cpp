/*
 * Swaps an enemy vehicle for a robot when a player form comes near. update() measures the distance
 * to the three forms and schedules SwitchVehicleToRobo(), which creates the robot, hands it a
 * reference to this vehicle and switches the vehicle off. The isRoboCreated flag keeps repeated
 * calls from making a second robot.
 */
#include "combat/AIRobotController.h"

#include <glm/geometric.hpp>

#include "combat/NewRobotTocar.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

tv::Ref<AIRobotController> AIRobotController::instance;

void AIRobotController::describe(tv::Schema<AIRobotController>& s) {
    s.field("EnemyRobot", &AIRobotController::EnemyRobot)
        .field("PlayerRobot", &AIRobotController::PlayerRobot)
        .field("PlayerBus", &AIRobotController::PlayerBus)
        .field("PlayerUfo", &AIRobotController::PlayerUfo)
        .field("EnemyRobo", &AIRobotController::EnemyRobo)
        .field("isRoboCreated", &AIRobotController::isRoboCreated)
        .op("SwitchVehicleToRobo", &AIRobotController::SwitchVehicleToRobo);
    s.classWide(&AIRobotController::instance, {});
}

void AIRobotController::start() {
    // Shared by the whole class: with several vehicles, each start() replaces the reference left
    // by the one before.
    instance = tv::Ref<AIRobotController>(this);
}

void AIRobotController::update() {
    // The forms are tested in this order; a switched-off form counts by
    // where it stands.
    tv::Vec3 here = object().position();
    auto near = [&](const tv::ObjectRef& form) {
        // Full 3D distance, so height counts too; exactly 30 units is still in range.
        return glm::distance(here, form->position()) <= kRange;
    };
    if (near(PlayerRobot) || near(PlayerBus) || near(PlayerUfo)) {
        log().write("Looks like working");
        // Scheduled again on every frame in range; only the first one acts.
        invoke("SwitchVehicleToRobo", kSwitchDelay);
    }
}

void AIRobotController::SwitchVehicleToRobo() {
    if (isRoboCreated) return;
    isRoboCreated = true;
    log().write("robo created");
    EnemyRobo = instantiate(EnemyRobot, object().position(), object().rotation());
    // The vehicle is only switched off below, not destroyed, so this reference stays usable for
    // bringing it back.
    EnemyRobo->require<NewRobotTocar>().EnemyCar = object().ref();
    object().setActive(false);
}
