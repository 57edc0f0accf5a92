/*
 * Each frame tests the active forms against two boxes. A form inside the inner box updates one
 * remembered spot, a form outside the outer box is moved back to it, and a form between the two is
 * left alone. The spot is shared by all forms, so one can be returned to where another last stood.
 */
#include "player/WorldBounds.h"

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"

namespace {

bool inside(tv::Vec3 p, tv::Vec3 lo, tv::Vec3 hi) {
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

}  // namespace

void WorldBounds::describe(tv::Schema<WorldBounds>& s) {
    s.field("Forms", &WorldBounds::Forms)
        .field("Min", &WorldBounds::Min)
        .field("Max", &WorldBounds::Max)
        .field("SafeMin", &WorldBounds::SafeMin)
        .field("SafeMax", &WorldBounds::SafeMax);
}

void WorldBounds::start() {
    for (tv::ObjectRef& form : Forms)
        if (form->activeInHierarchy() && inside(form->position(), SafeMin, SafeMax)) {
            lastSafe = form->position();
            haveSafe = true;
        }
}

void WorldBounds::update() {
    for (tv::ObjectRef& form : Forms) {
        if (!form->activeInHierarchy()) continue;
        tv::Vec3 p = form->position();
        // Until a form has been in the inner box there is no spot to return to, and nothing is
        // moved.
        if (inside(p, SafeMin, SafeMax)) {
            lastSafe = p;
            haveSafe = true;
        } else if (!inside(p, Min, Max) && haveSafe) {
            // A little above the spot, so a walker or the bus settles onto it.
            form->setPosition(lastSafe + tv::Vec3(0, 1, 0));
            // Speed kept from a fall would carry the body straight out again.
            if (auto* body = form->get<tv::RigidBody>()) {
                body->setVelocity({0, 0, 0});
                body->setAngularVelocity({0, 0, 0});
            }
            log().write("back in the world");
        }
    }
}
