#include "combat/ChargeAtPlayer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/content/Schema.h"
#include "platform/core/Object.h"
#include "platform/physics/Physics.h"
#include "player/SceneryRay.h"

void ChargeAtPlayer::describe(tv::Schema<ChargeAtPlayer>& s) {
    s.field("Range", &ChargeAtPlayer::Range)
        .field("StandOff", &ChargeAtPlayer::StandOff)
        .field("Speed", &ChargeAtPlayer::Speed);
}

namespace {

constexpr float kChestHeight = 2.0f;  // the ray's height above the robot's feet
constexpr float kRadius = 1.6f;       // about the robot's own half width

}  // namespace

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
    tv::Vec3 move = to / distance * step;
    // A building in the way: slide along its wall instead of walking into
    // it (other bodies, the player's among them, are pushed by physics).
    tv::RayHit hit;
    tv::Vec3 chest = here + tv::Vec3(0, kChestHeight, 0);
    if (sceneryAlong(*this, chest, move, step + kRadius, hit, &object())) {
        tv::Vec3 n(hit.normal.x, 0, hit.normal.z);
        if (glm::length(n) > 1e-4f) {
            n = glm::normalize(n);
            move -= n * glm::dot(move, n);
        }
        if (glm::length(move) < 1e-4f) return;
        if (sceneryAlong(*this, chest, move, glm::length(move) + kRadius, hit, &object())) return;
    }
    object().setPosition(here + move);
}
