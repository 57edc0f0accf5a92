// Draws the main camera's view (see SceneBatch.h for what is in it) into
// the bound framebuffer: opaque models, then the sky where nothing was
// drawn, then see-through models, then the glowing sprites of effects.
//
// Lighting is one directional sun plus ambient light, worked out per
// vertex; emissive models are unlit. Fog is linear in the distance from
// the camera, from the Light's fogStart to fogEnd, toward its fogColor;
// the sky fades from the camera's background colour high up to the fog
// colour at the horizon, so distant ground melts into it. Every draw of a
// frame uses the same uniforms; per-model data is instance data (software
// GL slows badly when fragment uniforms change between draws).
#pragma once

#include <string>

#include "platform/window/Gl.h"
#include "platform/window/SceneBatch.h"

namespace tv {

class Engine;

class SceneRenderer {
  public:
    bool init(std::string& error);
    void release();
    // Clears the bound framebuffer (targetW x targetH) and draws the view.
    void draw(Engine& engine, int targetW, int targetH);
    const SceneBatch& batch() const { return batch_; }

  private:
    struct Mesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
    };
    void drawModels(bool transparent);
    void drawSky();
    void drawSprites();

    SceneBatch batch_;
    Mesh meshes_[static_cast<int>(Shape::Count)][2];
    GLuint modelProgram_ = 0, skyProgram_ = 0, spriteProgram_ = 0;
    GLuint instanceVbo_ = 0, spriteVao_ = 0, spriteVbo_ = 0, skyVao_ = 0;
    size_t instanceCapacity_ = 0, spriteCapacity_ = 0;
    size_t listOffset_[SceneBatch::kLists] = {};
};

}  // namespace tv
