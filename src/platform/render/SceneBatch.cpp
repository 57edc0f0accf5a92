/*
 * Turns the object tree into the frame's draw data. build takes the camera, frustum planes and
 * light first, then walks the active objects; addModel uses those planes and the eye to cull each
 * model, pick its detail and hand it to the scenery or to an instance list. The results stay valid
 * until the next build, which empties them before anything else.
 */
#include "platform/render/SceneBatch.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/render/CameraMath.h"
#include "platform/render/Materials.h"
#include "platform/render/StaticScenery.h"
#include "platform/scene/Scene3d.h"

namespace tv {

namespace {

// Radius of each unit shape's bounding sphere.
float boundingRadius(Shape s) {
    // Box and Bevel use just over half a unit cube's diagonal (0.866), Cylinder and Plane just
    // over half a unit square's (0.707).
    switch (s) {
        case Shape::Box:
        case Shape::Bevel:
            return 0.87f;
        case Shape::Capsule:
            return 1.0f;
        case Shape::Cylinder:
        case Shape::Plane:
            return 0.71f;
        default:
            return 0.5f;
    }
}

// Models drawn smaller than this many pixels across use the coarse mesh.
constexpr float kCoarseBelowPx = 48;

}  // namespace

int SceneBatch::modelCount() const {
    int n = settledDrawn_;
    for (auto& l : lists_) n += static_cast<int>(l.size());
    return n;
}

void SceneBatch::build(Engine& engine, int targetW, int targetH) {
    // Emptied before the camera is looked up, so a frame without one shows no models from the
    // frame before.
    for (auto& l : lists_) l.clear();
    sprites_.clear();
    view_ = SceneView{};
    settledDrawn_ = 0;
    Camera* cam = Camera::main(engine);
    if (!cam) return;
    const Object& co = cam->object();
    view_.hasCamera = true;
    view_.eye = co.position();
    view_.background = cam->background;
    float aspect = cam->aspect > 0 ? cam->aspect
                   : targetH > 0   ? float(targetW) / float(targetH)
                                   : 16.0f / 9.0f;
    view_.view = viewMatrix(view_.eye, co.rotation());
    view_.projection = projectionMatrix(cam->fieldOfView, aspect, cam->nearClip, cam->farClip);
    view_.viewProjection = view_.projection * view_.view;
    // Pixels covered by one unit at distance 1: a height of 720 and a projection term of 1.73 give
    // about 623.
    focalPx_ = float(targetH) / 2 * view_.projection[1][1];

    // The frustum's planes (inside: dot(plane, p) >= 0).
    glm::mat4 t = glm::transpose(view_.viewProjection);
    // After the transpose t[i] is row i of the matrix, so t[3] + t[0] states w + x >= 0, the left
    // edge of clip space.
    planes_[0] = t[3] + t[0];
    planes_[1] = t[3] - t[0];
    planes_[2] = t[3] + t[1];
    planes_[3] = t[3] - t[1];
    planes_[4] = t[3] + t[2];
    planes_[5] = t[3] - t[2];
    // Scaling by the normal's length makes dot(plane, p) a distance in world units, which visible
    // compares with a radius.
    for (auto& p : planes_) p /= std::max(1e-12f, glm::length(Vec3(p)));

    Light defaults;
    const Light* light = engine.findComponent<Light>();
    const Light& l = light ? *light : defaults;
    Vec3 travel = light ? light->object().forward() : forwardOf(quatFromEuler({50, -30, 0}));
    view_.toLight = glm::normalize(-travel);
    view_.lightColor = Vec3(l.color) * l.intensity;
    view_.ambient = l.ambient;
    view_.fogColor = Vec3(l.fogColor);
    view_.fogStart = l.fogStart;
    view_.fogEnd = l.fogEnd;

    if (scenery_) scenery_->beginFrame();
    for (Object* root : engine.roots()) walk(*root);
    if (scenery_) scenery_->endFrame();
    // Has to follow the walk, which is what finds the player.
    if (!view_.focusOnPlayer) view_.focus = view_.eye + forwardOf(co.rotation()) * 20.0f;
}

void SceneBatch::walk(Object& o) {
    // Returning here also skips all the children.
    if (!o.activeSelf() || o.isDestroyed()) return;
    if (!view_.focusOnPlayer && (o.tag() == "Player" || o.tag() == "PlayerRobot")) {
        view_.focus = o.position();
        view_.focusOnPlayer = true;
    }
    for (auto& c : o.components()) {
        if (!c->enabled()) continue;
        const Component& comp = *c;
        // Compares the exact dynamic type, so a class derived from Model would not be drawn.
        const std::type_info& type = typeid(comp);
        // The object's cached world matrix: nothing is worked out again for
        // what did not move.
        if (type == typeid(Model))
            addModel(static_cast<const Model&>(comp), o.handle(), o.worldMatrix());
        else if (type == typeid(Flash))
            static_cast<const Flash&>(comp).sprites(sprites_);
        else if (type == typeid(Particles))
            static_cast<const Particles&>(comp).sprites(sprites_);
    }
    for (Object* child : o.children()) walk(*child);
}

bool SceneBatch::visible(Vec3 c, float r) const {
    // Rejects a sphere only when it lies wholly behind one plane; one near a frustum corner may
    // pass though unseen.
    for (auto& p : planes_)
        if (glm::dot(Vec3(p), c) + p.w < -r) return false;
    return true;
}

void SceneBatch::addModel(const Model& model, Handle object, const glm::mat4& m) {
    const Shape shape = shapeFromName(model.shape);
    const glm::mat3 basis(m);
    const float det = glm::determinant(basis);
    // A flattened matrix has no usable inverse for the normals below.
    if (std::abs(det) < 1e-12f || model.color.a <= 0) return;
    const Vec3 centre(m[3]);
    // The longest axis keeps the sphere large enough under uneven scale: a Box scaled 1, 2, 4 gets
    // 0.87 x 4 = 3.48.
    const float scale =
        std::max({glm::length(basis[0]), glm::length(basis[1]), glm::length(basis[2])});
    const float radius = boundingRadius(shape) * scale;
    if (!visible(centre, radius)) {
        if (scenery_) scenery_->keep(&model);
        return;
    }
    const float distance = std::max(0.01f, glm::length(centre - view_.eye));
    // With focalPx_ 623 and radius 0.87, a model 20 units away spans 54 pixels and is fine; at 30
    // units it spans 36 and is coarse.
    const int detail = radius * 2 * focalPx_ / distance < kCoarseBelowPx ? 0 : 1;

    ModelInstance inst;
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
    const glm::mat3 normal = glm::transpose(glm::inverse(basis));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) inst.m[row * 4 + col] = m[col][row];
        for (int col = 0; col < 3; ++col) inst.n[row * 4 + col] = normal[col][row];
        inst.n[row * 4 + 3] = 0;
    }
    // Set after the loop, which zeroes this slot.
    inst.n[3] = static_cast<float>(materialOf(model.material, model.emissive));
    for (int i = 0; i < 4; ++i) inst.color[i] = std::clamp(model.color[i], 0.0f, 1.0f);
    const bool transparent = model.color.a < 1;
    if (scenery_ && !transparent &&
        scenery_->draw(&model, object, inst, shape, det < 0, meshes_[int(shape)], detail)) {
        ++settledDrawn_;
        return;
    }
    // Mirrored models get lists of their own because a negative determinant reverses the winding
    // that face culling goes by.
    lists_[listIndex(transparent, det < 0, shape, detail)].push_back(inst);
}

}  // namespace tv
