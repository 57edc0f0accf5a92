#include "cameras/ChaseCamera.h"

#include "platform/physics/Physics.h"

namespace chase {

namespace {
const tv::Vec3 kUp{0, 1, 0};
}

float clamp01(float f) {
    return f < 0 ? 0 : (f > 1 ? 1 : f);
}

float mix(float a, float b, float f) {
    return a + (b - a) * clamp01(f);
}

tv::Vec3 lookPoint(const tv::Object& followed, tv::Vec3 offset, float heading) {
    return followed.position() + tv::angleAxis(heading, kUp) * offset;
}

float easeHeading(float cameraHeading, float targetHeading, float f) {
    return cameraHeading + tv::deltaAngle(cameraHeading, targetHeading) * clamp01(f);
}

void placeBehind(const tv::Component& cam, tv::Vec3 look, float yaw, float distance, float y,
                 tv::ViewClearance& clearance, const tv::Object& followed) {
    tv::Vec3 p = look;
    p -= tv::angleAxis(yaw, kUp) * tv::Vec3(0, 0, 1) * distance;
    p.y = y;
    tv::Object& camera = cam.object();
    camera.setPosition(clearance.place(cam.physics(), look, p, cam.deltaTime(), &followed));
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
