#include "player/HeliTiltControl.h"

#include "platform/Log.h"
#include "platform/Reflection.h"
#include "platform/physics/RigidBody.h"

void HeliTiltControl::describe(tv::Schema<HeliTiltControl>& s) {
    s.op("MakeCollFalse", &HeliTiltControl::MakeCollFalse);
}

void HeliTiltControl::onCollisionEnter(const tv::Collision& hit) {
    log().write("collided tag=" + hit.otherTag);
    if (hit.otherTag != "Untagged") return;
    log().write("called");
    // A fixed push, whatever the direction of the hit.
    object().translate({-kPushBack, 0, 0});
    invoke("MakeCollFalse", kHoldLevelFor);
    collided = true;
}

// Level, keeping the heading, and out of the physics' hands.
void HeliTiltControl::update() {
    if (!collided) return;
    object().setRotation(tv::angleAxis(object().eulerAngles().y, {0, 1, 0}));
    object().require<tv::RigidBody>().setKinematic(true);
}

void HeliTiltControl::MakeCollFalse() {
    collided = false;
    object().require<tv::RigidBody>().setKinematic(false);
}
