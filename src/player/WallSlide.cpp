#include "player/WallSlide.h"

#include <cmath>
#include <vector>

#include "platform/content/Schema.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Input.h"
#include "player/SceneryRay.h"

namespace {

float headingOf(tv::Vec3 d) {
    return std::atan2(d.x, d.z) * tv::kRad2Deg;
}

}  // namespace

void WallSlide::describe(tv::Schema<WallSlide>& s) {
    s.field("Front", &WallSlide::Front)
        .field("HalfWidth", &WallSlide::HalfWidth)
        .field("RayHeight", &WallSlide::RayHeight)
        .field("Reach", &WallSlide::Reach)
        .field("TurnRate", &WallSlide::TurnRate)
        .field("HeadOn", &WallSlide::HeadOn);
}

void WallSlide::update() {
    tv::Object& me = object();
    tv::RigidBody& body = me.require<tv::RigidBody>();
    tv::Vec3 forward = me.forward();
    forward.y = 0;
    if (glm::length(forward) < 1e-3f || deltaTime() <= 0) return;
    forward = glm::normalize(forward);
    // Going forward, or pushing to: GO, or the stick or keys forward.
    bool pushing = input().virtualButton("Accelerate") || input().virtualAxis("Vertical") > 0;
    if (glm::dot(body.velocity(), forward) < 0.5f && !pushing) return;

    // The walls ahead of the two corners and the middle. At a building's
    // corner two faces are seen: it is taken as one wall across the corner.
    std::vector<tv::Vec3> faces;
    for (float side : {-1.0f, 0.0f, 1.0f}) {
        // From a little inside the front, so a corner already pressed
        // into a building's edge still sees its face.
        tv::Vec3 corner =
            me.position() + me.rotation() * tv::Vec3(side * HalfWidth, RayHeight, Front - kInside);
        tv::RayHit hit;
        if (!sceneryAlong(*this, corner, forward, Reach + kInside, hit, &me)) continue;
        tv::Vec3 face(hit.normal.x, 0, hit.normal.z);
        if (glm::length(face) < 1e-3f) continue;
        face = glm::normalize(face);
        // Each face once, however many rays see it.
        bool seen = false;
        for (tv::Vec3 f : faces) seen = seen || glm::dot(f, face) > 0.99f;
        if (!seen) faces.push_back(face);
    }
    tv::Vec3 n(0.0f);
    for (tv::Vec3 f : faces) n += f;
    if (glm::length(n) < 1e-3f) return;
    n = glm::normalize(n);
    float square = std::acos(std::clamp(-glm::dot(forward, n), -1.0f, 1.0f)) * tv::kRad2Deg;
    if (square < HeadOn || square >= 90) return;

    // Along the wall, the way it was already heading.
    tv::Vec3 along = glm::normalize(forward - n * glm::dot(forward, n));
    float turn = tv::deltaAngle(headingOf(forward), headingOf(along));
    // Turned by hand: a standing vehicle's tyres hold it against any spin.
    float step = std::min(TurnRate * deltaTime(), std::abs(turn)) * (turn < 0 ? -1.0f : 1.0f);
    me.setRotation(tv::angleAxis(step, {0, 1, 0}) * me.rotation());
    // Pressed against it, the turn would only dig the nose in: it comes
    // off the wall a little as it turns.
    if (glm::dot(body.velocity(), forward) < kStuck) me.translate(n * (kEaseOff * deltaTime()));
    tv::Vec3 v = body.velocity();
    float into = glm::dot(v, n);
    if (into < 0) body.setVelocity(v - n * into);
}
