#include "player/HeliTiltControl.h"

#include <glm/geometric.hpp>

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"

void HeliTiltControl::describe(tv::Schema<HeliTiltControl>& s) {
    s.op("MakeCollFalse", &HeliTiltControl::MakeCollFalse);
}

void HeliTiltControl::onCollisionEnter(const tv::Collision& hit) {
    log().write("collided tag=" + hit.otherTag);
    if (hit.otherTag != "Untagged") return;
    log().write("called");
    // A fixed push away from what it touched: from the contact point
    // through the craft, or against the way it was going into it.
    tv::Vec3 away = object().position() - hit.point;
    if (glm::length(away) < 1e-3f) away = hit.relativeVelocity;
    if (glm::length(away) < 1e-3f) away = {0, 1, 0};
    object().translate(glm::normalize(away) * kPushBack);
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
