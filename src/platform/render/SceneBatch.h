// What the main camera sees this frame, as plain data for the renderer:
// the camera and light settings, the active models grouped into instance
// lists (by shape, level of detail, opaque or see-through, mirrored or
// not), and the sprites of the active Flash and Particles effects.
//
// Models whose bounding sphere lies outside the view are left out. A model
// a few pixels tall uses the coarse mesh of its shape. With a StaticScenery
// attached, opaque models that stand still are drawn from it and left out
// of the lists. A colour with
// opacity under 1 makes a model see-through. The sun is the first active
// Light (its object's forward axis is the way the light travels); without
// one the scene gets a Light's default settings from high in the south.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Meshes.h"
#include "platform/scene/Effects.h"

namespace tv {

class Engine;
class Object;

// One model: rows of its world matrix (3 x 4), its colour, and the rows of
// the matrix that turns its normals (the w of the first is the
// model's Material number, Materials.h).
struct ModelInstance {
    float m[12];
    float color[4];
    float n[12];
};

struct SceneView {
    bool hasCamera = false;
    glm::mat4 view{1}, projection{1}, viewProjection{1};
    Vec3 eye{0.0f};
    Vec4 background{0.1f, 0.1f, 0.12f, 1};
    Vec3 toLight{0, 1, 0};
    Vec3 lightColor{1.0f};  // colour x intensity
    float ambient = 0.35f;
    Vec3 fogColor{0.72f, 0.8f, 0.9f};
    float fogStart = 150, fogEnd = 600;
    // What the sun's shadow centres on: the first active object tagged
    // "Player" or "PlayerRobot" (the robot on foot), else a point 20 units
    // ahead of the camera.
    Vec3 focus{0.0f};
    bool focusOnPlayer = false;
};

class SceneBatch {
  public:
    static constexpr int kLists = 2 * 2 * static_cast<int>(Shape::Count) * 2;
    static int listIndex(bool transparent, bool mirrored, Shape shape, int detail) {
        return ((int(transparent) * 2 + int(mirrored)) * int(Shape::Count) + int(shape)) * 2 +
               detail;
    }

    // `meshes` are the two levels of detail of every shape.
    void attach(class StaticScenery* scenery, const MeshData (*meshes)[2]) {
        scenery_ = scenery;
        meshes_ = meshes;
    }
    void build(Engine& engine, int targetW, int targetH);
    const SceneView& view() const { return view_; }
    const std::vector<ModelInstance>& list(int i) const { return lists_[i]; }
    const std::vector<Sprite>& sprites() const { return sprites_; }
    int modelCount() const;  // drawn this frame, moving and settled

  private:
    void walk(Object& o);
    void addModel(const class Model& model, Handle object, const glm::mat4& world);
    bool visible(Vec3 centre, float radius) const;

    SceneView view_;
    std::vector<ModelInstance> lists_[kLists];
    std::vector<Sprite> sprites_;
    glm::vec4 planes_[6];
    float focalPx_ = 1;
    class StaticScenery* scenery_ = nullptr;
    const MeshData (*meshes_)[2] = nullptr;
    int settledDrawn_ = 0;
};

}  // namespace tv
