/*
 * Turns stick input into a velocity, then moves the object by raycasts in two stages: across
 * first, then down from the new spot. The grounded flag that move() leaves decides whether the
 * next update() may steer or jump.
 */
#include "player/CharacterController.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Input.h"

void CharacterController::describe(tv::Schema<CharacterController>& s) {
    s.field("speed", &CharacterController::speed)
        .field("jumpSpeed", &CharacterController::jumpSpeed)
        .field("gravity", &CharacterController::gravity)
        .field("isGrounded", &CharacterController::isGrounded);
}

void CharacterController::update() {
    // Steering counts only on the ground; in the air the walker keeps its way.
    if (object().require<CharacterController>().isGrounded) {
        tv::Vec3 stick{input().axis("Horizontal"), 0, input().axis("Vertical")};
        // Replaces the whole vector, so fall speed gathered in the air is dropped once grounded.
        moveDirection = object().rotation() * stick * speed;
        if (input().button("Jump")) moveDirection.y = jumpSpeed;
    }
    moveDirection.y -= gravity * deltaTime();
    move(moveDirection * deltaTime());
}

// The object's origin is its feet.
void CharacterController::move(tv::Vec3 motion) {
    tv::Physics& world = physics();
    tv::Vec3 feet = object().position();
    tv::Vec3 lift{0, kStepHeight, 0};
    tv::RayHit hit;

    tv::Vec3 across{motion.x, 0, motion.z};
    // Cast from step height, so lower obstacles pass beneath and the downward ray lifts the feet
    // onto them. A wall 0.3 away with a reach of 0.5 halves the motion: (0.3 - 0.05) / 0.5.
    float reach = glm::length(across);
    if (reach > 0 && world.raycast(feet + lift, across, reach + kSkin, hit, &object()))
        across *= std::max(0.0f, hit.distance - kSkin) / reach;
    feet += across;

    bool grounded = false;
    // Skipped while rising, or the snap would cancel a jump.
    if (motion.y <= 0 && world.raycast(feet + lift, {0, -1, 0},
                                       kStepHeight - motion.y + kGroundSnap, hit, &object())) {
        grounded = feet.y + motion.y <= hit.point.y + kGroundSnap;
        feet.y = grounded ? hit.point.y : feet.y + motion.y;
    } else {
        feet.y += motion.y;
    }
    isGrounded = grounded;
    object().setPosition(feet);
}
