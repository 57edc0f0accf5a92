#include "player/StickFlight.h"

#include <algorithm>

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Input.h"
#include "player/SceneryRay.h"

namespace {

// The first static collider (scenery: buildings, the world's walls) along
// `dir` within `reach`; vehicles and bullets are for the contacts.
bool sceneryAhead(const tv::Component& by, tv::Object& body, tv::Vec3 dir, float reach,
                  tv::RayHit& hit) {
    return sceneryAlong(by, body.position(), dir, reach, hit, &body);
}

// A flying body keeps kFlightClearance from scenery rather than being put
// inside it. Flown at a wall it glides along it: only the part of the
// motion that would take it nearer than that is dropped. A second wall in
// the way (a corner) stops it short.
tv::Vec3 clearMotion(const tv::Component& by, tv::Object& body, tv::Vec3 motion) {
    float length = glm::length(motion);
    if (length <= 0 || !body.get<tv::RigidBody>()) return motion;
    tv::Vec3 dir = motion / length;
    tv::RayHit hit;
    if (!sceneryAhead(by, body, dir, length + 3 * kFlightClearance, hit)) return motion;
    tv::Vec3 n = hit.normal;
    float towards = -glm::dot(dir, n);  // of each unit flown, how much nearer the wall
    if (towards <= 1e-4f) return motion;
    float gap = hit.distance * towards;  // to the wall's plane
    float nearer = length * towards;
    float allowed = std::max(0.0f, gap - kFlightClearance);
    if (nearer <= allowed) return motion;
    tv::Vec3 slid = motion + n * (nearer - allowed);
    float slideLength = glm::length(slid);
    if (slideLength < 1e-5f) return tv::Vec3(0.0f);
    tv::RayHit corner;
    if (sceneryAhead(by, body, slid / slideLength, slideLength + kFlightClearance, corner))
        return slid *
               (std::clamp(corner.distance - kFlightClearance, 0.0f, slideLength) / slideLength);
    return slid;
}

}  // namespace

void flyByStick(const tv::Component& by, float speed, float rotationSpeed) {
    float v = by.input().virtualAxis("Vertical");
    float h = by.input().virtualAxis("Horizontal");
    tv::Object& body = by.object();
    tv::Vec3 motion = body.rotation() * tv::Vec3(0, 0, v * speed * by.deltaTime());
    tv::Vec3 allowed = clearMotion(by, body, motion);
    if (glm::length(allowed) > 0) body.translate(allowed);
    body.rotate({0, h * rotationSpeed * by.deltaTime(), 0});
}
