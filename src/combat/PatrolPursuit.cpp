/*
 * Steers a patrol only by moving its end point, which is placed afresh each frame from the
 * player's position or put back at the place remembered in start.
 */
#include "combat/PatrolPursuit.h"

#include <glm/geometric.hpp>

#include "platform/content/Schema.h"
#include "platform/core/Object.h"

void PatrolPursuit::describe(tv::Schema<PatrolPursuit>& s) {
    s.field("EndPoint", &PatrolPursuit::EndPoint)
        .field("Range", &PatrolPursuit::Range)
        .field("StandOff", &PatrolPursuit::StandOff);
}

void PatrolPursuit::start() {
    tracker_ = findComponent<PlayerTracker>();
    home_ = EndPoint->position();
}

void PatrolPursuit::update() {
    const PlayerTracker* t = tracker_.tryGet();
    if (!t) return;
    tv::Vec3 here = object().position();
    tv::Vec3 player = t->aimPoint();
    // Levelled to the patrol's height, so Range is measured over the ground.
    player.y = here.y;
    tv::Vec3 away = here - player;
    float distance = glm::length(away);
    pursuing_ = distance < Range;
    if (!pursuing_) {
        EndPoint->setPosition(home_);
        return;
    }
    // A patrol 50 east of the player gets an end point 20 east of it; directly on top, +z serves
    // as the side.
    tv::Vec3 side = distance > 1e-3f ? away / distance : tv::Vec3(0, 0, 1);
    EndPoint->setPosition(player + side * StandOff);
}
