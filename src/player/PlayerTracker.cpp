/*
 * Each frame finds the shown form, or keeps the last one when none is shown, and compares its
 * raised point with the previous frame's to get a smoothed velocity. aimPoint, ahead and out then
 * answer from that stored state.
 */
#include "player/PlayerTracker.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/content/Schema.h"
#include "platform/core/Object.h"

void PlayerTracker::describe(tv::Schema<PlayerTracker>& s) {
    s.field("Forms", &PlayerTracker::Forms)
        .field("AimHeights", &PlayerTracker::AimHeights)
        .field("Smoothing", &PlayerTracker::Smoothing);
}

int PlayerTracker::shownForm() const {
    for (size_t i = 0; i < Forms.size(); ++i)
        if (Forms[i] && Forms[i]->activeInHierarchy()) return static_cast<int>(i);
    return -1;
}

tv::Vec3 PlayerTracker::aimPoint() const {
    // Until the first measurement form 0 stands in, or the origin if there is none.
    if (measured_) return aim_;
    if (Forms.empty() || !Forms[0]) return tv::Vec3(0.0f);
    float h = AimHeights.empty() ? 0.0f : AimHeights[0];
    return Forms[0]->position() + tv::Vec3(0, h, 0);
}

void PlayerTracker::update() {
    int shown = shownForm();
    if (shown >= 0) form_ = shown;
    if (form_ < 0) return;
    float h = static_cast<size_t>(form_) < AimHeights.size() ? AimHeights[form_] : 0.0f;
    tv::Vec3 now = Forms[form_]->position() + tv::Vec3(0, h, 0);
    float dt = deltaTime();
    // A zero dt leaves the velocity as it was and avoids dividing by it.
    if (measured_ && dt > 0) {
        // A form change or a return from outside the city is a jump, not a
        // speed: only steps a form could make in one frame count.
        tv::Vec3 step = (now - aim_) / dt;
        if (glm::length(step) < 200.0f) {
            // At 8 per second and a 0.05 s frame, 0.4 of the difference is taken.
            float k = std::min(1.0f, Smoothing * dt);
            velocity_ += (step - velocity_) * k;
        } else {
            velocity_ = tv::Vec3(0.0f);
        }
    }
    aim_ = now;
    measured_ = true;
}
