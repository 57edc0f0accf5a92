/*
 * Walks at constant speed in update, while a call booked in start changes the clip without
 * stopping the walk.
 */
#include "player/MoveCharecter.h"

#include "platform/content/Schema.h"
#include "platform/scene/ClipPlayer.h"

void MoveCharecter::describe(tv::Schema<MoveCharecter>& s) {
    s.field("target", &MoveCharecter::target).field("speed", &MoveCharecter::speed);
    s.op("CalltoAnim", &MoveCharecter::CalltoAnim);
}

void MoveCharecter::start() {
    object().require<tv::ClipPlayer>().play("Walking");
    invoke("CalltoAnim", kIdleAfter);
}

// Straight toward the target, never past it.
void MoveCharecter::update() {
    tv::Vec3 from = object().position();
    tv::Vec3 to = target->position();
    tv::Vec3 way = to - from;
    float left = glm::length(way);
    float step = speed * deltaTime();
    // With 0.3 units left and a step of 0.6 it lands exactly on the target. The zero test avoids
    // dividing by zero when speed is negative.
    if (left <= step || left == 0.0f)
        object().setPosition(to);
    else
        object().setPosition(from + way / left * step);
}

void MoveCharecter::CalltoAnim() {
    object().require<tv::ClipPlayer>().play("Idle");
}
