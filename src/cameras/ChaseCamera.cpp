/*
 * The geometry behind a chase view, as free functions whose only lasting state is the clearance
 * object the caller passes in. A camera takes a look point, eases its heading and height toward
 * the wanted ones, and hands the results to the placement, which measures the followed body and
 * sets the camera's position and aim.
 */
#include "cameras/ChaseCamera.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

namespace chase {

namespace {
const tv::Vec3 kUp{0, 1, 0};
}

float clamp01(float f) {
    return f < 0 ? 0 : (f > 1 ? 1 : f);
}

// The clamp keeps a long frame from overshooting: a damping of 2 over 0.6 seconds gives 1.2, which
// lands exactly on b.
float mix(float a, float b, float f) {
    return a + (b - a) * clamp01(f);
}

tv::Vec3 lookPoint(const tv::Object& followed, tv::Vec3 offset, float heading) {
    return followed.position() + tv::angleAxis(heading, kUp) * offset;
}

// From 350 toward 10 the difference is +20, so half of it gives 360; the result is not wrapped.
float easeHeading(float cameraHeading, float targetHeading, float f) {
    return cameraHeading + tv::deltaAngle(cameraHeading, targetHeading) * clamp01(f);
}

float bodyReach(const tv::Object& followed, tv::Vec3 look) {
    float reach = 0;
    // A shape standing `halfSize` (scaled) around `centre` in the object's frame.
    auto take = [&](const tv::Object& o, tv::Vec3 centre, tv::Vec3 halfSize) {
        // The absolute value keeps a mirrored (negative) scale from giving negative extents.
        // Distance to the centre plus the half diagonal may overstate the reach.
        tv::Vec3 half = glm::abs(o.lossyScale()) * halfSize;
        reach = std::max(reach, glm::distance(o.transformPoint(centre), look) + glm::length(half));
    };
    // Takes itself as an argument because a lambda cannot call itself by name. An inactive object
    // drops its whole subtree.
    auto visit = [&](auto& self, const tv::Object& o) -> void {
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            if (auto* box = dynamic_cast<const tv::BoxCollider*>(c.get()); box && !box->isTrigger)
                take(o, box->center, box->size / 2.0f);
            else if (auto* ball = dynamic_cast<const tv::SphereCollider*>(c.get());
                     ball && !ball->isTrigger)
                take(o, ball->center, tv::Vec3(ball->radius));
            else if (auto* pill = dynamic_cast<const tv::CapsuleCollider*>(c.get());
                     pill && !pill->isTrigger)
                take(
                    o, pill->center,
                    tv::Vec3(pill->radius, std::max(pill->height / 2, pill->radius), pill->radius));
        }
        for (const tv::Object* child : o.children()) self(self, *child);
    };
    visit(visit, followed);
    return reach;
}

void placeBehind(const tv::Component& cam, tv::Vec3 look, float yaw, float distance, float y,
                 tv::ViewClearance& clearance, const tv::Object& followed) {
    tv::Vec3 p = look;
    // The height is overwritten next, so `distance` is purely horizontal: look (0, 1, 0), yaw 0,
    // distance 10 and y 6 give (0, 6, -10).
    p -= tv::angleAxis(yaw, kUp) * tv::Vec3(0, 0, 1) * distance;
    p.y = y;
    tv::Object& camera = cam.object();
    camera.setPosition(clearance.place(cam.physics(), look, p, cam.deltaTime(), &followed,
                                       bodyReach(followed, look)));
    camera.lookAt(look, kUp);
}

std::optional<ScreenSize> storedResolution(int value) {
    switch (value) {
        case 506:
            return ScreenSize{900, 506};
        case 720:
            return ScreenSize{1280, 720};
        case 1080:
            return ScreenSize{1920, 1080};
        default:
            return std::nullopt;
    }
}

}  // namespace chase
