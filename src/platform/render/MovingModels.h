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
    // The vertex stage's main (put after the shared model vertex tail of
    // Shaders.h); the programs built from it are the caller's.
    static const char* vertexSource();
    void init();
    void release();
    // Once per frame, before any draw: uploads every listed model of both
    // passes.
    void prepare(const SceneBatch& batch, const MeshData (*meshes)[2]);
    // The opaque or the see-through lists with `program` (its frame's
    // uniforms set by the caller); returns the triangles drawn. Blending
    // and depth writes are the caller's.
    size_t draw(bool transparent, GLuint program);

  private:
    struct Pool {
        GLuint vao[2] = {0, 0};  // normal and mirrored winding
        GLuint vbo = 0, ibo[2] = {0, 0};
        int slots = 0;
        int indicesPerModel = 0;
    };
    void grow(Pool& pool, const MeshData& mesh, int slots);

    GLuint texture_ = 0;
    int textureRows_ = 0;
    Pool pools_[static_cast<int>(Shape::Count)][2];
    std::vector<ModelInstance> staging_;
    int firstOf_[SceneBatch::kLists] = {};
    const SceneBatch* batch_ = nullptr;
};

}  // namespace tv
