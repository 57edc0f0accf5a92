#include "cameras/HeliCamFollow.h"

#include <glm/geometric.hpp>

#include "cameras/ChaseCamera.h"
#include "platform/content/Schema.h"
#include "platform/store/Store.h"
#include "platform/ui/Screen.h"
#include "state/Keys.h"

void HeliCamFollow::describe(tv::Schema<HeliCamFollow>& s) {
    s.field("target", &HeliCamFollow::target)
        .field("distance", &HeliCamFollow::distance)
        .field("height", &HeliCamFollow::height)
        .field("heightDamping", &HeliCamFollow::heightDamping)
        .field("rotationDamping", &HeliCamFollow::rotationDamping)
        .field("offset", &HeliCamFollow::offset);
}

void HeliCamFollow::start() {
    startRoutine(startUp());
}

tv::Routine HeliCamFollow::startUp() {
    co_await tv::endOfFrame();
    if (!target) target = findWithTag("Player")->ref();
    CarRigidBody = tv::Ref<tv::RigidBody>(target->get<tv::RigidBody>());

    // With nothing stored the flight view asks for 1280 x 720.
    int stored = store().getInt(keys::Resolution);
    if (auto size = chase::storedResolution(stored == 0 ? 720 : stored))
        screen().setResolution(size->width, size->height, true);

    // A first start loads the scene once more; the reloaded scene finds 3
    // and ends the cycle. The load takes effect after this frame.
    if (store().getInt(keys::Loaded) == 3) {
        store().setInt(keys::Loaded, 7);
    } else {
        loadScene(activeSceneName());
        store().setInt(keys::Loaded, 3);
    }
}

void HeliCamFollow::update() {
    if (!target || !CarRigidBody) return;
    float targetYaw = target->eulerAngles().y;
    tv::Vec3 look = chase::lookPoint(*target, offset, targetYaw);
    float wantedHeight = look.y + height;

    float camYaw = object().eulerAngles().y;
    float camY = object().position().y;

    // At rest the heading holds; from 40/3 units per second on it closes
    // three times the remaining angle per second.
    float v = glm::length(CarRigidBody->velocity());
    rotationDamping = chase::mix(0, 3, (v * 3) / 40);

    float newYaw = chase::easeHeading(camYaw, targetYaw, rotationDamping * deltaTime());
    float newY = chase::mix(camY, wantedHeight, heightDamping * deltaTime());
    // A craft that has just come out of its transformation is seen from
    // behind at once, whatever way the camera faced before.
    int shown = target->activeInHierarchy() ? 1 : 0;
    if (shown == 1 && targetShown == 0) {
        newYaw = targetYaw;
        newY = wantedHeight;
        clearance.reset();
    }
    targetShown = shown;
    chase::placeBehind(*this, look, newYaw, distance, newY, clearance, *target);
}
