#include "player/StickFlight.h"

#include <algorithm>

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Input.h"

namespace {

// A flying body stops short of scenery ahead (static colliders: buildings,
// the world's walls) rather than being put inside it.
float clearAhead(const tv::Component& by, tv::Object& body, tv::Vec3 motion) {
    float length = glm::length(motion);
    if (length <= 0 || !body.get<tv::RigidBody>()) return length;
    tv::RayHit hit;
    tv::Vec3 dir = motion / length;
    float reach = length + kFlightClearance;
    if (!by.physics().raycast(body.position(), dir, reach, hit, &body)) return length;
    tv::Object* o = hit.object.tryGet();
    if (o && o->get<tv::RigidBody>()) return length;  // a vehicle or a bullet: contacts see to it
    return std::clamp(hit.distance - kFlightClearance, 0.0f, length);
}

}  // namespace

void flyByStick(const tv::Component& by, float speed, float rotationSpeed) {
    float v = by.input().virtualAxis("Vertical");
    float h = by.input().virtualAxis("Horizontal");
    tv::Object& body = by.object();
    tv::Vec3 motion = body.rotation() * tv::Vec3(0, 0, v * speed * by.deltaTime());
    float allowed = clearAhead(by, body, motion);
    if (allowed > 0) body.translate(motion * (allowed / glm::length(motion)));
    body.rotate({0, h * rotationSpeed * by.deltaTime(), 0});
}
