/*
 * Exposes the fields of models, cameras and lights to content, and picks the main camera by
 * walking the scene's objects.
 */
#include "platform/Scene3d.h"

#include "platform/Engine.h"
#include "platform/Reflection.h"
#include "platform/Services.h"

namespace tv {

void Model::describe(Schema<Model>& s) {
    s.field("shape", &Model::shape)
        .field("color", &Model::color)
        .field("emissive", &Model::emissive);
}

void Camera::describe(Schema<Camera>& s) {
    s.field("fieldOfView", &Camera::fieldOfView)
        .field("aspect", &Camera::aspect)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("background", &Camera::background)
        .field("depth", &Camera::depth);
}

float Camera::effectiveAspect() const {
    // Zero or a negative aspect means following the screen, so 1280 x 720 gives about 1.78.
    return aspect > 0 ? aspect : engine().screen().aspect();
}

// Falls back to the first enabled camera on an active object when none is tagged MainCamera; null
// if there is none at all.
Camera* Camera::main(Engine& engine) {
    Camera* first = nullptr;
    engine.forEachObject([&](Object& o) {
        if (!o.activeInHierarchy()) return;
        auto* c = o.get<Camera>();
        if (!c || !c->enabled()) return;
        // A tagged camera replaces an untagged one but not an earlier tagged one: untagged A,
        // tagged B, tagged C yields B.
        if (o.tag() == "MainCamera" && (!first || first->object().tag() != "MainCamera"))
            first = c;
        else if (!first)
            first = c;
    });
    return first;
}

void Light::describe(Schema<Light>& s) {
    s.field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("ambient", &Light::ambient)
        .field("fogColor", &Light::fogColor)
        .field("fogStart", &Light::fogStart)
        .field("fogEnd", &Light::fogEnd);
}

}  // namespace tv
