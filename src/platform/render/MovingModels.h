// Models that move, drawn from their per-object transforms instead of
// vertices transformed on the CPU each frame.
//
// Every shape's mesh (each level of detail) is stored once per slot of a
// pool, with the slot's number in its vertices. Each frame the models'
// instance data (world matrix rows, colour, normal matrix rows) goes into
// one float texture; a list of models of one shape, detail and winding is
// then one draw over as many slots as it has models, the vertex stage
// reading its model's data by slot. Only a vertex-stage uniform (the list's
// first model) changes between draws, so the software rasteriser keeps
// one fragment setup for the whole pass.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Gl.h"
#include "platform/render/Meshes.h"
#include "platform/render/SceneBatch.h"

namespace tv {

class MovingModels {
  public:
    // `lighting` (put before the vertex stage) and `fragment` (fog) are
    // shared with the scenery's program.
    bool init(const char* lighting, const char* fragment, std::string& error);
    void release();
    // Once per frame, before any draw: uploads every listed model of both
    // passes and sets the frame's uniforms.
    void prepare(const SceneBatch& batch, const MeshData (*meshes)[2]);
    // The opaque or the see-through lists; returns the triangles drawn.
    // Blending and depth writes are the caller's.
    size_t draw(bool transparent);

  private:
    struct Pool {
        GLuint vao[2] = {0, 0};  // normal and mirrored winding
        GLuint vbo = 0, ibo[2] = {0, 0};
        int slots = 0;
        int indicesPerModel = 0;
    };
    void grow(Pool& pool, const MeshData& mesh, int slots);

    GLuint program_ = 0, texture_ = 0;
    GLint baseLocation_ = -1;
    int textureRows_ = 0;
    Pool pools_[static_cast<int>(Shape::Count)][2];
    std::vector<ModelInstance> staging_;
    int firstOf_[SceneBatch::kLists] = {};
    const SceneBatch* batch_ = nullptr;
};

}  // namespace tv
