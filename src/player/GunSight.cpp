/*
 * Places the reticle in late update. The class-wide controller supplies a gun line and perhaps a
 * locked point, and canvasPoint turns the chosen point into canvas units. If the controller, line,
 * camera or projection is missing, both marks are hidden.
 */
#include "player/GunSight.h"

#include <cmath>

#include "platform/content/Schema.h"
#include "platform/scene/Scene3d.h"
#include "player/TorvaneVehicleControlsSwitch.h"

namespace {

constexpr float kCanvasW = 1280, kCanvasH = 720;
constexpr float kNearest = 0.5f;  // in front of the camera by at least this much

}  // namespace

void GunSight::describe(tv::Schema<GunSight>& s) {
    s.field("Sight", &GunSight::Sight)
        .field("Lock", &GunSight::Lock)
        .field("FreeDistance", &GunSight::FreeDistance);
}

std::optional<tv::Vec2> GunSight::canvasPoint(const tv::Object& camera, float fieldOfView,
                                              float aspect, tv::Vec3 world) {
    tv::Vec3 local = glm::inverse(camera.rotation()) * (world - camera.position());
    // Tested before the divisions by local.z: a point behind would come out mirrored, and one at
    // zero depth would divide by zero.
    if (local.z < kNearest) return std::nullopt;
    float tanHalf = std::tan(fieldOfView * 0.5f * tv::kDeg2Rad);
    float x = local.x / (local.z * tanHalf * aspect), y = local.y / (local.z * tanHalf);
    // The canvas fills the screen's height when the screen is wider than
    // 16:9, its width when taller.
    float canvasAspect = kCanvasW / kCanvasH;
    // At aspect 2 the halves are 720 by 360; at 4:3 they are 640 by 480.
    float halfW = aspect >= canvasAspect ? kCanvasH / 2 * aspect : kCanvasW / 2;
    float halfH = aspect >= canvasAspect ? kCanvasH / 2 : kCanvasW / 2 / aspect;
    return tv::Vec2(kCanvasW / 2 + x * halfW, kCanvasH / 2 + y * halfH);
}

void GunSight::lateUpdate() {
    TorvaneVehicleControlsSwitch* guns = TorvaneVehicleControlsSwitch::Instance.tryGet();
    tv::Camera* camera = mainCamera();
    std::optional<GunLine> line = guns ? guns->gunLine() : std::nullopt;
    std::optional<tv::Vec3> locked = guns ? guns->aimPoint() : std::nullopt;
    std::optional<tv::Vec2> at;
    if (line && camera) {
        // A locked point replaces the free one, but only when there is a gun line too.
        tv::Vec3 aim = locked ? *locked : line->origin + line->dir * FreeDistance;
        at = canvasPoint(camera->object(), camera->fieldOfView, camera->effectiveAspect(), aim);
    }
    Sight->setActive(at.has_value());
    Lock->setActive(at.has_value() && locked.has_value());
    // With no point the hidden reticle keeps its last position.
    if (at) Sight->setPosition({at->x, at->y, 0});
}
