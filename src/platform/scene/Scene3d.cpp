#include "platform/scene/Scene3d.h"

#include <algorithm>
#include <vector>

#include "platform/content/Schema.h"
#include "platform/core/Engine.h"
#include "platform/ui/Screen.h"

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
    return aspect > 0 ? aspect : engine().screen().aspect();
}

namespace {

// Where an object stands in the depth-first order of the scene: its root's
// place among the roots, then its place among its siblings at each level.
std::vector<std::size_t> placeOf(const Object& o, const std::vector<Object*>& roots) {
    std::vector<std::size_t> place;
    const Object* x = &o;
    for (; x->parent(); x = x->parent()) {
        const auto& sib = x->parent()->children();
        place.push_back(
            static_cast<std::size_t>(std::find(sib.begin(), sib.end(), x) - sib.begin()));
    }
    place.push_back(
        static_cast<std::size_t>(std::find(roots.begin(), roots.end(), x) - roots.begin()));
    std::reverse(place.begin(), place.end());
    return place;
}

bool tagged(const Camera& c) {
    return c.object().tag() == "MainCamera";
}

}  // namespace

// The first in the scene's order among the tagged cameras, else among all.
// Usually one camera draws at a time, and the order is only worked out when
// two or more compete.
Camera* Camera::main(Engine& engine) {
    Camera* best = nullptr;
    std::vector<Object*> roots;
    for (Camera* c : engine.screen().cameras) {
        if (!c->isActiveAndEnabled()) continue;
        if (best && tagged(*best) != tagged(*c)) {
            if (tagged(*c)) best = c;
            continue;
        }
        if (best) {
            if (roots.empty()) roots = engine.roots();
            if (!(placeOf(c->object(), roots) < placeOf(best->object(), roots))) continue;
        }
        best = c;
    }
    return best;
}

void Camera::onEnable() {
    auto& list = engine().screen().cameras;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::onDisable() {
    unlist();
}

void Camera::onDestroy() {
    unlist();
}

void Camera::unlist() {
    std::erase(engine().screen().cameras, this);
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
