#include "player/CarDriving.h"

#include "platform/content/Schema.h"

void CarDriving::describe(tv::Schema<CarDriving>& s) {
    s.field("mt_endPoint", &CarDriving::mt_endPoint).field("mf_carSpeed", &CarDriving::mf_carSpeed);
    s.op("CarDrive", &CarDriving::CarDrive);
}

void CarDriving::start() {
    mv_startPoint = object().position();
    mb_moveBack = false;
}

void CarDriving::update() {
    _startDist = glm::distance(mv_startPoint, mt_endPoint->position());
    CarDrive();
}

void CarDriving::CarDrive() {
    tv::Vec3 end = mt_endPoint->position();
    float d = glm::distance(object().position(), end);
    tv::Vec3 aim;
    if (d > kTurnBackDistance && !mb_moveBack) {
        aim = end;
    } else {
        mb_moveBack = true;
        if (d < _startDist) {
            aim = mv_startPoint;
        } else {
            // Back as far out as the start: stand still this frame, head out next.
            mb_moveBack = false;
            return;
        }
    }
    // Face the aim point level, at the vehicle's own height, then drive on.
    object().lookAt({aim.x, object().position().y, aim.z});
    object().translate(object().forward() * (mf_carSpeed * deltaTime()));
}
