/*
 * Draws lists of models with one call each. prepare joins the batch's lists in staging_, notes
 * where each begins in firstOf_ and uploads them to a float texture; draw then takes each
 * non-empty list of its pass from a pool of numbered mesh copies. init must come before prepare,
 * and prepare before the frame's draws. draw reads list sizes through batch_ again, so the batch
 * has to stay alive and unchanged until the draws are done.
 */
#include "platform/render/MovingModels.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tv {

namespace {

// Seven texels of a model's data per slot (ModelInstance is 28 floats),
// 64 models to a texture row.
constexpr int kTexels = 7;
// The shader's texel() repeats this 64 and the 7 of kTexels as plain numbers, so they must change
// together. A row is 64 x 7 = 448 texels wide.
constexpr int kPerRow = 64;
constexpr int kFirstSlots = 64;

// A model's index is its list's first model plus the slot, with 0.5 added so that truncation
// cannot land one too low. Model 70 starts at texel 6 x 7 = 42 of row 1. Texels 0 to 2 hold the
// world matrix's rows, 3 the colour and 4 to 6 the normal matrix's rows. emitVertex must be
// defined in the text put ahead of this.
const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aSlot;
uniform highp sampler2D uInstances;
uniform int uBase;
vec4 texel(int i, int k) {
    return texelFetch(uInstances, ivec2((i % 64) * 7 + k, i / 64), 0);
}
void main() {
    int i = uBase + int(aSlot + 0.5);
    vec4 p = vec4(aPos, 1.0);
    vec3 world = vec3(dot(texel(i, 0), p), dot(texel(i, 1), p), dot(texel(i, 2), p));
    vec4 n0 = texel(i, 4);
    vec3 n = normalize(vec3(dot(n0.xyz, aNormal), dot(texel(i, 5).xyz, aNormal),
                            dot(texel(i, 6).xyz, aNormal)));
    emitVertex(world, n, texel(i, 3), n0.w);
}
)";

struct SlotVertex {
    float x, y, z, nx, ny, nz, slot;
};

// GL takes a byte offset into the bound buffer in the guise of a pointer.
const void* at(size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

}  // namespace

const char* MovingModels::vertexSource() {
    return kVertex;
}

void MovingModels::init() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // ES 3.0 does not filter 32-bit float textures, and the default minifying filter expects
    // mipmaps; without nearest filtering the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    textureRows_ = 0;
}

void MovingModels::release() {
    for (auto& shape : pools_)
        for (Pool& p : shape) {
            // GL ignores the name 0 in these calls, so pools that were never grown need no test.
            // Resetting the pool sets its slots to 0, which makes a later prepare build it again.
            glDeleteVertexArrays(2, p.vao);
            glDeleteBuffers(1, &p.vbo);
            glDeleteBuffers(2, p.ibo);
            p = Pool{};
        }
    if (texture_) glDeleteTextures(1, &texture_);
    texture_ = 0;
    textureRows_ = 0;
}

// Rebuilds a pool with room for `slots` models of `mesh`.
void MovingModels::grow(Pool& pool, const MeshData& mesh, int slots) {
    // The names are made once; later growth refills the same objects.
    if (!pool.vbo) {
        glGenVertexArrays(2, pool.vao);
        glGenBuffers(1, &pool.vbo);
        glGenBuffers(2, pool.ibo);
    }
    const int count = mesh.vertexCount();
    std::vector<SlotVertex> vertices;
    vertices.reserve(static_cast<size_t>(count) * static_cast<size_t>(slots));
    // Set 0 keeps the mesh's winding. Set 1 is for models whose transform mirrors them, which
    // reverses the winding; swapping b and c reverses it back.
    std::vector<std::uint32_t> indices[2];
    for (int s = 0; s < slots; ++s) {
        const float* v = mesh.vertices.data();
        for (int i = 0; i < count; ++i, v += 6)
            vertices.push_back({v[0], v[1], v[2], v[3], v[4], v[5], static_cast<float>(s)});
        // Needs 32 bits: 4096 slots of a 24-vertex box already take 98304 vertices.
        const auto base = static_cast<std::uint32_t>(s * count);
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            std::uint32_t a = base + mesh.indices[i], b = base + mesh.indices[i + 1],
                          c = base + mesh.indices[i + 2];
            indices[0].insert(indices[0].end(), {a, b, c});
            indices[1].insert(indices[1].end(), {a, c, b});  // mirrored: turned round
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, pool.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(SlotVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    for (int w = 0; w < 2; ++w) {
        glBindVertexArray(pool.vao[w]);
        glBindBuffer(GL_ARRAY_BUFFER, pool.vbo);
        // The vertex array records its element buffer, so this bind must follow glBindVertexArray.
        // The vertex buffer is recorded by each glVertexAttribPointer call instead.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pool.ibo[w]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices[w].size() * sizeof(std::uint32_t)),
                     indices[w].data(), GL_STATIC_DRAW);
        const GLsizei stride = sizeof(SlotVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(SlotVertex, x)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(SlotVertex, nx)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(SlotVertex, slot)));
    }
    glBindVertexArray(0);
    pool.slots = slots;
    // Rounded down to whole triangles, as in the loop above, so that draw's count per model
    // matches what was stored.
    pool.indicesPerModel = static_cast<int>(mesh.indices.size() / 3 * 3);
}

void MovingModels::prepare(const SceneBatch& batch, const MeshData (*meshes)[2]) {
    batch_ = &batch;
    staging_.clear();
    for (int i = 0; i < SceneBatch::kLists; ++i) {
        firstOf_[i] = static_cast<int>(staging_.size());
        const auto& list = batch.list(i);
        staging_.insert(staging_.end(), list.begin(), list.end());
    }
    // draw tests staging_ too, so a frame without models draws nothing.
    if (staging_.empty()) return;
    // Pools big enough for the longest list of each shape and detail.
    for (int s = 0; s < int(Shape::Count); ++s)
        for (int d = 0; d < 2; ++d) {
            // The longest of four lists (two passes, two windings) and not their sum: each list is
            // a draw of its own from slot 0, so they share the copies.
            size_t most = 0;
            for (int t = 0; t < 2; ++t)
                for (int m = 0; m < 2; ++m)
                    most =
                        std::max(most, batch.list(SceneBatch::listIndex(t, m, Shape(s), d)).size());
            Pool& p = pools_[s][d];
            if (static_cast<int>(most) > p.slots) {
                // Doubles from at least 64, so 200 models get 256 slots and a slowly rising count
                // seldom forces a rebuild.
                int slots = std::max(p.slots, kFirstSlots);
                while (slots < static_cast<int>(most)) slots *= 2;
                grow(p, meshes[s][d], slots);
            }
        }
    // Rounds up: 130 models take (130 + 63) / 64 = 3 rows.
    const int rows = (static_cast<int>(staging_.size()) + kPerRow - 1) / kPerRow;
    // The upload reads full rows, here 3 x 64 = 192 entries, and would run past the end of the
    // vector without this padding. It comes after the last list, so firstOf_ stays right.
    staging_.resize(static_cast<size_t>(rows) * kPerRow);  // whole rows
    glBindTexture(GL_TEXTURE_2D, texture_);
    // New storage loses the old texels, which does no harm since every row in use is uploaded
    // next.
    if (rows > textureRows_) {
        textureRows_ = std::max(rows, textureRows_ * 2);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kPerRow * kTexels, textureRows_, 0, GL_RGBA,
                     GL_FLOAT, nullptr);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kPerRow * kTexels, rows, GL_RGBA, GL_FLOAT,
                    staging_.data());

    glBindTexture(GL_TEXTURE_2D, 0);
}

size_t MovingModels::draw(bool transparent, GLuint program) {
    if (!batch_ || staging_.empty()) return 0;
    size_t triangles = 0;
    glUseProgram(program);
    const GLint base = glGetUniformLocation(program, "uBase");
    glUniform1i(glGetUniformLocation(program, "uInstances"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    for (int mirrored = 0; mirrored < 2; ++mirrored)
        for (int s = 0; s < int(Shape::Count); ++s)
            for (int d = 0; d < 2; ++d) {
                const int list = SceneBatch::listIndex(transparent, mirrored, Shape(s), d);
                const int n = static_cast<int>(batch_->list(list).size());
                if (n == 0) continue;
                const Pool& p = pools_[s][d];
                glBindVertexArray(p.vao[mirrored]);
                glUniform1i(base, firstOf_[list]);
                // grow stores the copies slot after slot, so the first n x indicesPerModel indices
                // are exactly slots 0 to n - 1.
                glDrawElements(GL_TRIANGLES, GLsizei(n * p.indicesPerModel), GL_UNSIGNED_INT,
                               nullptr);
                triangles += static_cast<size_t>(n) * static_cast<size_t>(p.indicesPerModel / 3);
            }
    glBindTexture(GL_TEXTURE_2D, 0);
    return triangles;
}

}  // namespace tv
