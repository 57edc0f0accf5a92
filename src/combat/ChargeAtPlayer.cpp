#include "combat/ChargeAtPlayer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/content/Schema.h"
#include "platform/core/Object.h"

void ChargeAtPlayer::describe(tv::Schema<ChargeAtPlayer>& s) {
    s.field("Range", &ChargeAtPlayer::Range)
        .field("StandOff", &ChargeAtPlayer::StandOff)
        .field("Speed", &ChargeAtPlayer::Speed);
}

void ChargeAtPlayer::start() {
    tracker_ = findComponent<PlayerTracker>();
}

void ChargeAtPlayer::update() {
    const PlayerTracker* t = tracker_.tryGet();
    if (!t) return;
    tv::Vec3 here = object().position();
    tv::Vec3 to = t->aimPoint() - here;
    to.y = 0;
    float distance = glm::length(to);
    if (distance >= Range || distance <= StandOff) return;
    float step = std::min(Speed * deltaTime(), distance - StandOff);
    object().setPosition(here + to / distance * step);
}
