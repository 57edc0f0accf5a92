// Draws the main camera's view (see SceneBatch.h for what is in it) into
// a framebuffer: the sun's shadow map first (ShadowMap.h), then opaque
// models, the sky where nothing was drawn, see-through models, and the
// glowing sprites of effects.
//
// Models are lit per pixel (Shaders.h): the sun through the shadow map,
// light from the sky above and the ground below, darkening where walls
// meet the ground, and the pattern of each model's material. Fog is linear
// in the distance from the camera, from the Light's fogStart to fogEnd,
// toward its fogColor; the sky fades from the fog colour at the horizon to
// the camera's background colour high up, so distant ground melts into
// it. Every draw of a pass uses the same uniforms and per-model data rides
// in the vertices (software GL slows badly when fragment uniforms change
// between draws): opaque scenery that stands still is one draw from
// vertices uploaded when it settled (StaticScenery.h), and casts its
// shadow in a few more (only the squares of it near the sun's view); moving models are drawn from
// their per-object transforms, one draw per shape and detail (MovingModels.h); all sprites are one
// draw.
//
// The quality level (Quality.h) picks the shadow map's size and filter,
// the clouds and the waves; each level's programs are built the first
// time it draws. Each material group (Materials.h) has its own program, so
// a pixel pays only for its own material's pattern.
#pragma once

#include <string>

#include "platform/render/Gl.h"
#include "platform/render/MovingModels.h"
#include "platform/render/Quality.h"
#include "platform/render/SceneBatch.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/StaticScenery.h"
#include "platform/render/Uniforms.h"
#include "platform/render/WorldMesh.h"

namespace tv {

class Engine;

class SceneRenderer {
  public:
    // Builds the medium level's programs (a driver that cannot is refused).
    bool init(std::string& error);
    void release();
    // The level the next frames draw at. A level whose programs do not
    // build falls back to the one below (low always builds, as init did).
    void setQuality(Quality q);
    Quality quality() const { return quality_; }
    // Clears `targetFbo` (targetW x targetH) and draws the view into it.
    void draw(Engine& engine, int targetW, int targetH, GLuint targetFbo);
    const SceneBatch& batch() const { return batch_; }
    // Triangles sent in the last frame (models and sprites, shadow included).
    size_t triangles() const { return triangles_; }
    // The shadow of the last frame; its map's size, 0 when none was drawn.
    const ShadowFrame& shadow() const { return shadow_; }
    int shadowSize() const { return shadowSize_; }

  private:
    struct Stream {
        GLuint vao = 0, vbo = 0, ibo = 0;
    };
    // One quality level's programs: the scenery's per material group, the
    // moving models' (opaque ones as plain paint and metal, see-through
    // ones with every material), the sky's and the shadow's.
    struct Programs {
        GLuint scenery[kMaterialGroups] = {};
        GLuint moving = 0, movingAll = 0, sky = 0, sceneryDepth = 0, movingDepth = 0;
        bool tried = false;
        bool ok = false;
    };
    bool build(Quality q, std::string& error);
    void setModelUniforms(GLuint program);
    void drawShadow();
    void drawModels(bool transparent);
    void drawScenery();
    void drawSky();
    void drawSprites();
    static void upload(const Stream& s, const void* vertices, size_t vertexBytes,
                       const std::vector<std::uint32_t>& indices);

    SceneBatch batch_;
    MeshData meshes_[static_cast<int>(Shape::Count)][2];
    StaticScenery scenery_;
    MovingModels moving_;
    SpriteMesh sprites_;
    ShadowMap shadowMap_;
    ShadowFrame shadow_;
    int shadowSize_ = 0;
    Stream spriteStream_, sceneryStream_, casterStream_;
    std::vector<std::uint32_t> sceneryIndices_;  // this frame's, group after group
    Programs programs_[3];
    Quality quality_ = Quality::Medium;
    GLuint spriteProgram_ = 0, skyVao_ = 0;
    GLuint noiseTexture_ = 0, facadeTexture_ = 0;  // Patterns.h
    Uniforms uniforms_;  // every uniform the passes set, but the moving models'
    float time_ = 0;
    size_t triangles_ = 0;
};

}  // namespace tv
