#include "cameras/SmoothFollowNew.h"

#include <cmath>

#include "cameras/ChaseCamera.h"
#include "platform/content/Schema.h"
#include "platform/store/Store.h"
#include "platform/ui/Screen.h"
#include "state/Keys.h"

void SmoothFollowNew::describe(tv::Schema<SmoothFollowNew>& s) {
    s.field("target", &SmoothFollowNew::target)
        .field("distance", &SmoothFollowNew::distance)
        .field("height", &SmoothFollowNew::height)
        .field("heightDamping", &SmoothFollowNew::heightDamping)
        .field("rotationDamping", &SmoothFollowNew::rotationDamping)
        .field("offset", &SmoothFollowNew::offset)
        .field("minFov", &SmoothFollowNew::minFov)
        .field("maxFov", &SmoothFollowNew::maxFov)
        .field("brakeFov", &SmoothFollowNew::brakeFov)
        .field("isBraking", &SmoothFollowNew::isBraking)
        .field("speedDamp", &SmoothFollowNew::speedDamp);
}

void SmoothFollowNew::start() {
    startRoutine(startUp());
}

// The player is looked up only once the first frame is over, when every
// form of it has been set up.
tv::Routine SmoothFollowNew::startUp() {
    currentCamera = tv::Ref<tv::Camera>(object().get<tv::Camera>());
    co_await tv::endOfFrame();
    target = findWithTag("Player")->ref();
    if (auto size = chase::storedResolution(store().getInt(keys::Resolution))) {
        screen().setResolution(size->width, size->height, true);
        currentCamera->aspect = 1.7777778f;
    }
}

void SmoothFollowNew::update() {
    if (!target) return;
    tv::Camera& camera = *currentCamera;
    float fov =
        chase::mix(camera.fieldOfView, minFov + std::abs(speed / 5), deltaTime() * speedDamp);
    camera.fieldOfView = fov < minFov ? minFov : (fov > maxFov ? maxFov : fov);

    float targetYaw = target->eulerAngles().y;
    tv::Vec3 look = chase::lookPoint(*target, offset, targetYaw);
    float wantedHeight = look.y + height;

    float camYaw = object().eulerAngles().y;
    float camY = object().position().y;
    // The heading fraction is per frame, whatever the frame time.
    float newYaw = chase::easeHeading(camYaw, targetYaw, rotationDamping * 0.1f);
    float newY = chase::mix(camY, wantedHeight, heightDamping * deltaTime());
    // Shown again (the bus has just unfolded, or the view was switched):
    // right behind the bus at once.
    if (justShown) {
        justShown = false;
        newYaw = targetYaw;
        newY = wantedHeight;
        clearance.reset();
    }
    followedBefore = true;
    chase::placeBehind(*this, look, newYaw, distance, newY, clearance, *target);
}
