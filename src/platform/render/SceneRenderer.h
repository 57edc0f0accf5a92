// Draws the main camera's view (see SceneBatch.h for what is in it) into
// the bound framebuffer: opaque models, then the sky where nothing was
// drawn, then see-through models, then the glowing sprites of effects.
//
// Lighting is one directional sun plus ambient light, worked out per
// vertex; emissive models are unlit. Fog is linear in the distance from
// the camera, from the Light's fogStart to fogEnd, toward its fogColor;
// the sky fades from the camera's background colour high up to the fog
// colour at the horizon, so distant ground melts into it. Every draw of a
// frame uses the same uniforms and per-model data rides in the vertices
// (software GL slows badly when fragment uniforms change between draws):
// opaque scenery that stands still is one draw from vertices uploaded when
// it settled (StaticScenery.h); moving models are drawn from their
// per-object transforms, one draw per shape and detail (MovingModels.h);
// all sprites are one draw.
#pragma once

#include <string>

#include "platform/render/Gl.h"
#include "platform/render/MovingModels.h"
#include "platform/render/SceneBatch.h"
#include "platform/render/StaticScenery.h"
#include "platform/render/WorldMesh.h"

namespace tv {

class Engine;

class SceneRenderer {
  public:
    bool init(std::string& error);
    void release();
    // Clears the bound framebuffer (targetW x targetH) and draws the view.
    void draw(Engine& engine, int targetW, int targetH);
    const SceneBatch& batch() const { return batch_; }
    // Triangles sent in the last frame (models and sprites).
    size_t triangles() const { return triangles_; }

  private:
    struct Stream {
        GLuint vao = 0, vbo = 0, ibo = 0;
    };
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
    Stream spriteStream_, sceneryStream_;
    GLuint modelProgram_ = 0, skyProgram_ = 0, spriteProgram_ = 0, skyVao_ = 0;
    size_t triangles_ = 0;
};

}  // namespace tv
