/*
 * Draws the 3D view with OpenGL: settled scenery, moving models, sky and sprites, with a shadow
 * map rendered first when the level and the sun allow it. init builds the programs and buffers,
 * setQuality chooses the program set, and draw runs the frame: batch_ gathers the data, moving_
 * prepares its instances, then the passes follow in an order that blending and the depth buffer
 * depend on. The scenery and shadow passes share one vertex buffer, so whichever runs first after
 * a change uploads it for both. A current context is needed throughout, and draw hands back plain
 * GL state for whatever is drawn next.
 */
#include "platform/render/SceneRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Patterns.h"
#include "platform/render/Shaders.h"

namespace tv {

namespace {

// With a buffer bound, GL takes a byte offset in the place of a pointer.
const void* at(size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

// The scenery's vertex layout on the bound vertex array.
void sceneryAttributes() {
    // The vertex buffer must be bound as well as the vertex array, since each pointer call records
    // the buffer bound at that moment. Normals and colours are stored as bytes and normalised on
    // reading, so a signed 127 arrives as 1.0 and an unsigned 255 as 1.0.
    const GLsizei ws = sizeof(WorldVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, ws, at(offsetof(WorldVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_BYTE, GL_TRUE, ws, at(offsetof(WorldVertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, ws, at(offsetof(WorldVertex, r)));
}

// A tiling, mipmapped RGBA pattern.
GLuint makePattern(const std::vector<std::uint8_t>& pixels, int size) {
    // pixels must hold size x size x 4 bytes. The mipmaps are made from the level just uploaded,
    // and the minifying filter needs them for the texture to be complete.
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
    return t;
}

// Texture units: 0 the moving models' instances, 1 the shadow map, 2 and
// 3 the patterns.
constexpr int kShadowUnit = 1, kNoiseUnit = 2, kFacadeUnit = 3;

// Whether any of the box `lo` to `hi` may fall inside the sun's view
// (clip space x and y within -1 to 1; its depth reaches far enough).
bool inSunView(const glm::mat4& viewProjection, Vec3 lo, Vec3 hi) {
    // Starts with an inverted range, so the first corner sets both ends. The bits of corner choose
    // lo or hi for each axis: corner 5 (binary 101) is hi.x, lo.y, hi.z. What is tested is the
    // rectangle around the projected corners, so a box close to the edge may be kept although
    // nothing of it shows.
    glm::vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 c =
            viewProjection * glm::vec4(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                                       corner & 4 ? hi.z : lo.z, 1.0f);
        least = glm::min(least, glm::vec2(c) / c.w);
        most = glm::max(most, glm::vec2(c) / c.w);
    }
    return least.x <= 1 && most.x >= -1 && least.y <= 1 && most.y >= -1;
}

// Index into programs_: the level whose value is 1 uses slot 0.
int slotOf(Quality q) {
    return static_cast<int>(q) - 1;
}

}  // namespace

// Builds a level's programs once and remembers the outcome. A level that failed is not compiled
// again: later calls return false at once and leave error untouched.
bool SceneRenderer::build(Quality q, std::string& error) {
    Programs& p = programs_[slotOf(q)];
    if (p.tried) return p.ok;
    p.tried = true;
    using namespace shaders;
    // The defines come first in both sources, so that they govern the code after them; the vertex
    // main goes last because it builds on the shared tail.
    auto model = [&](int group, const char* vertexMain) {
        const std::string defines = qualityDefines(q, group);
        return gl::makeProgram((defines + kModelVertexTail + vertexMain).c_str(),
                               (defines + kModelFragment).c_str(), error);
    };
    bool ok = true;
    // Each id is stored even when a later program fails, so release can still delete a half-built
    // set. A zero id counts as failure and stops the chain.
    for (int g = 0; g < kMaterialGroups && ok; ++g) ok = (p.scenery[g] = model(g, kSceneryVertex));
    // moving serves the opaque pass and movingAll the see-through one, as drawModels picks them.
    ok = ok && (p.moving = model(4, MovingModels::vertexSource()));
    ok = ok && (p.movingAll = model(5, MovingModels::vertexSource()));
    ok = ok &&
         (p.sky = gl::makeProgram(kSkyVertex, (qualityDefines(q) + kSkyFragment).c_str(), error));
    // Levels without shadows keep zero ids here, which is sound because draw checks the same
    // shadowSize before it calls drawShadow.
    if (ok && settingsOf(q).shadowSize > 0) {
        // The depth passes need no shadow lookups of their own.
        const std::string depthTail = qualityDefines(Quality::Low) + kModelVertexTail;
        ok = (p.sceneryDepth =
                  gl::makeProgram((depthTail + kSceneryVertex).c_str(), kDepthFragment, error));
        ok = ok && (p.movingDepth = gl::makeProgram(
                        (depthTail + MovingModels::vertexSource()).c_str(), kDepthFragment, error));
    }
    p.ok = ok;
    if (!ok) error = std::string("graphics quality ") + nameOf(q) + ": " + error;
    return ok;
}

bool SceneRenderer::init(std::string& error) {
    // Low has to exist from the start, because setQuality falls back to it without building it.
    // Other levels are built when first chosen.
    if (!build(Quality::Medium, error) || !build(Quality::Low, error)) return false;
    spriteProgram_ = gl::makeProgram(shaders::kSpriteVertex, shaders::kSpriteFragment, error);
    if (!spriteProgram_) return false;
    moving_.init();
    noiseTexture_ = makePattern(patterns::noise(), patterns::kNoiseSize);
    facadeTexture_ = makePattern(patterns::facade(), patterns::kFacadeSize);
    for (int s = 0; s < int(Shape::Count); ++s)
        for (int d = 0; d < 2; ++d) meshes_[s][d] = makeMesh(static_cast<Shape>(s), d);

    // batch_ keeps pointers to these two members, so this object must stay at the same address
    // after init.
    batch_.attach(&scenery_, meshes_);
    for (Stream* st : {&spriteStream_, &sceneryStream_, &casterStream_}) {
        glGenVertexArrays(1, &st->vao);
        glGenBuffers(1, &st->ibo);
    }
    glGenBuffers(1, &sceneryStream_.vbo);
    glGenBuffers(1, &spriteStream_.vbo);
    // The shadow casters draw the scenery's own vertices with their own indices.
    casterStream_.vbo = sceneryStream_.vbo;
    // The index buffer binding belongs to the vertex array, so later passes get the right indices
    // by binding the array alone. The GL_ARRAY_BUFFER binding does not, and is made again before
    // each vertex upload.
    for (Stream* st : {&sceneryStream_, &casterStream_}) {
        glBindVertexArray(st->vao);
        glBindBuffer(GL_ARRAY_BUFFER, st->vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, st->ibo);
        sceneryAttributes();
    }

    glBindVertexArray(spriteStream_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteStream_.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, spriteStream_.ibo);
    const GLsizei ss = sizeof(SpriteVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, ss, at(offsetof(SpriteVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, ss, at(offsetof(SpriteVertex, cx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, ss, at(offsetof(SpriteVertex, r)));

    // Has no attributes: the sky is three vertices without data, but a core profile still wants a
    // vertex array bound to draw them.
    glGenVertexArrays(1, &skyVao_);
    glBindVertexArray(0);
    return true;
}

void SceneRenderer::release() {
    // Assigned in place, so the pointer batch_ holds stays valid.
    scenery_ = StaticScenery{};
    moving_.release();
    shadowMap_.release();
    // Only two vertex buffers are deleted, as casterStream_ borrows the scenery's. This must come
    // before the loop below, which resets the names.
    glDeleteBuffers(1, &sceneryStream_.vbo);
    glDeleteBuffers(1, &spriteStream_.vbo);
    for (Stream* st : {&spriteStream_, &sceneryStream_, &casterStream_}) {
        glDeleteVertexArrays(1, &st->vao);
        glDeleteBuffers(1, &st->ibo);
        *st = Stream{};
    }
    glDeleteVertexArrays(1, &skyVao_);
    for (Programs& p : programs_) {
        for (GLuint id : p.scenery)
            if (id) glDeleteProgram(id);
        for (GLuint id : {p.moving, p.movingAll, p.sky, p.sceneryDepth, p.movingDepth})
            if (id) glDeleteProgram(id);
        // Also clears tried, so a later init compiles the programs again.
        p = Programs{};
    }
    if (spriteProgram_) glDeleteProgram(spriteProgram_);
    // GL may give the deleted names to new programs, which must not meet what was held for the old
    // ones.
    uniforms_.forget();
    GLuint textures[] = {noiseTexture_, facadeTexture_};
    glDeleteTextures(2, textures);
    spriteProgram_ = skyVao_ = noiseTexture_ = facadeTexture_ = 0;
}

// Steps down a level at a time until one builds, so quality() may end below what was asked; the
// error text is dropped. After a successful init a level above Medium falls no further than
// Medium, which is already built.
void SceneRenderer::setQuality(Quality q) {
    std::string error;
    while (q != Quality::Low && !build(q, error)) q = static_cast<Quality>(static_cast<int>(q) - 1);
    quality_ = q;
}

void SceneRenderer::upload(const Stream& s, const void* vertices, size_t vertexBytes,
                           const std::vector<std::uint32_t>& indices) {
    // The vertex array comes first: it brings its own index buffer, which the second glBufferData
    // then fills. Both buffers are replaced whole on each call.
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexBytes), vertices, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
}

// Uniform values belong to a program, so draw calls this for each model program every frame, after
// the shadow frame is settled.
void SceneRenderer::setModelUniforms(GLuint program) {
    const SceneView& v = batch_.view();
    float fogRange = v.fogEnd - v.fogStart;
    glUseProgram(program);
    Uniforms& u = uniforms_;
    u.setMatrix(program, "uViewProj", glm::value_ptr(v.viewProjection));
    u.setMatrix(program, "uShadowMatrix", glm::value_ptr(shadow_.lookup));
    // One and a half shadow texels in world units: a texel of 0.04 gives 0.06.
    u.set(program, "uShadowOffset", shadow_.texelWorld * 1.5f);
    u.set(program, "uShadowTexel", shadowSize_ > 0 ? 1.0f / float(shadowSize_) : 0.0f);
    u.set(program, "uShadow", kShadowUnit);
    u.set(program, "uNoise", kNoiseUnit);
    u.set(program, "uFacade", kFacadeUnit);
    u.set3(program, "uToLight", glm::value_ptr(v.toLight));
    u.set3(program, "uLightColor", glm::value_ptr(v.lightColor));
    u.set(program, "uAmbient", v.ambient);
    u.set3(program, "uEye", glm::value_ptr(v.eye));
    u.set3(program, "uFogColor", glm::value_ptr(v.fogColor));
    Vec3 sky(v.background);
    u.set3(program, "uSkyColor", glm::value_ptr(sky));
    // Passes the start and the inverse of the range: fog from 150 to 600 gives 1/450. An empty or
    // reversed range gives 1000 instead, a nearly hard edge, and avoids dividing by zero.
    u.set2(program, "uFog", v.fogStart, fogRange > 1e-3f ? 1.0f / fogRange : 1e3f);
    u.set(program, "uTime", time_);
}

void SceneRenderer::draw(Engine& engine, int targetW, int targetH, GLuint targetFbo) {
    batch_.build(engine, targetW, targetH);
    // Needs the lists batch_ has just built, and must run before drawShadow, which draws the
    // moving models too.
    moving_.prepare(batch_, meshes_);
    // Counts the shadow pass as well as the visible ones.
    triangles_ = 0;
    // Wrapped each hour while still a double, because a float loses fine steps as it grows: 3725
    // seconds becomes 125.
    time_ = static_cast<float>(std::fmod(engine.unscaledTime(), 3600.0));
    const SceneView& v = batch_.view();
    const Programs& p = programs_[slotOf(quality_)];
    const QualitySettings& q = settingsOf(quality_);

    // Sun from below the horizon: no shadow (and no light to cast it).
    shadowSize_ = 0;
    // The limit of 0.05 is a sun about 3 degrees up. ensure stands last, so the shadow map is
    // asked for only when the other conditions hold, and its failure means a frame without
    // shadows.
    if (v.hasCamera && q.shadowSize > 0 && v.toLight.y > 0.05f && shadowMap_.ensure(q.shadowSize)) {
        // Centred a little ahead of the player, where the view looks.
        Vec3 ahead(-v.view[0][2], 0, -v.view[2][2]);
        Vec3 centre = v.focus;
        // The view direction is flattened to the ground, so looking straight down leaves almost
        // nothing to normalise and the centre stays on the focus. Otherwise a half extent of 40
        // moves it 12 units ahead.
        if (glm::dot(ahead, ahead) > 1e-6f)
            centre += glm::normalize(ahead) * (q.shadowHalfExtent * 0.3f);
        shadow_ = shadowFrameFor(v.toLight, centre, q.shadowHalfExtent, q.shadowSize);
        shadowSize_ = q.shadowSize;
        shadowMap_.begin();
        drawShadow();
    } else {
        // Clears the last shadow frame, which the uniforms and Renderer would otherwise still
        // read.
        shadow_ = ShadowFrame{};
    }

    // Bound here and not earlier, because the shadow pass draws to its own target.
    glBindFramebuffer(GL_FRAMEBUFFER, targetFbo);
    glViewport(0, 0, targetW, targetH);
    // glClear leaves depth alone while depth writes are off.
    glDepthMask(GL_TRUE);
    glClearColor(v.background.r, v.background.g, v.background.b, 1);
    glClearDepthf(1);
    // With a camera the sky covers every pixel the models leave, so only
    // depth needs clearing.
    glClear(v.hasCamera ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!v.hasCamera) return;

    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowSize_ > 0 ? shadowMap_.texture() : 0);
    glActiveTexture(GL_TEXTURE0 + kNoiseUnit);
    glBindTexture(GL_TEXTURE_2D, noiseTexture_);
    glActiveTexture(GL_TEXTURE0 + kFacadeUnit);
    glBindTexture(GL_TEXTURE_2D, facadeTexture_);
    glActiveTexture(GL_TEXTURE0);
    for (GLuint program : p.scenery) setModelUniforms(program);
    setModelUniforms(p.moving);
    setModelUniforms(p.movingAll);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The camera's mirror makes outward faces clockwise on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    // Opaque models go first to fill the depth buffer, the sky then takes the pixels left over,
    // and see-through models and sprites blend over both.
    drawModels(false);
    drawSky();
    drawModels(true);
    drawSprites();
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    // Unbinding also keeps the shadow map from being bound for sampling while the next frame
    // renders into it.
    for (int unit : {kShadowUnit, kNoiseUnit, kFacadeUnit}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

// Depth from the sun: every settled model at its coarse detail and the
// opaque moving models in view, both faces, pushed back a little so that
// surfaces facing the sun do not shadow themselves.
void SceneRenderer::drawShadow() {
    const Programs& p = programs_[slotOf(quality_)];
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);

    // The scenery's vertices, uploaded when they change (the main pass
    // then finds them current).
    glBindVertexArray(casterStream_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, sceneryStream_.vbo);
    if (scenery_.takeChanged())
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scenery_.vertices().size() * sizeof(WorldVertex)),
                     scenery_.vertices().data(), GL_STATIC_DRAW);
    const auto& casters = scenery_.casterIndices();
    if (scenery_.takeCastersChanged())
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(casters.size() * sizeof(std::uint32_t)),
                     casters.data(), GL_STATIC_DRAW);
    for (GLuint program : {p.sceneryDepth, p.movingDepth}) {
        glUseProgram(program);
        uniforms_.setMatrix(program, "uViewProj", glm::value_ptr(shadow_.viewProjection));
    }
    if (!casters.empty()) {
        glUseProgram(p.sceneryDepth);
        // Squares of scenery whose box falls wholly to one side of the
        // sun's view are left out (their triangles would all be clipped);
        // the squares kept in a row are one draw.
        size_t first = 0, count = 0;
        // Draws the run of indices gathered so far. With squares at 0 (300 indices), 300 (600) and
        // 1500, the first two join into one draw of 900; the third does not start at 900, so it
        // flushes them and begins a new run.
        auto flush = [&] {
            if (count == 0) return;
            glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                           at(first * sizeof(std::uint32_t)));
            triangles_ += count / 3;
            count = 0;
        };
        for (const StaticScenery::CasterCell& cell : scenery_.casterCells()) {
            if (!inSunView(shadow_.viewProjection, cell.lo, cell.hi)) continue;
            if (count > 0 && first + count != cell.first) flush();
            if (count == 0) first = cell.first;
            count += cell.count;
        }
        flush();
    }
    triangles_ += moving_.draw(false, p.movingDepth);
    // Left on, the offset would shift the depth of the main pass as well.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// The settled scenery: its vertices are uploaded only when they changed,
// and this frame's indices pick the visible models at their detail, one
// draw per material group.
void SceneRenderer::drawScenery() {
    glBindVertexArray(sceneryStream_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, sceneryStream_.vbo);
    if (scenery_.takeChanged())
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scenery_.vertices().size() * sizeof(WorldVertex)),
                     scenery_.vertices().data(), GL_STATIC_DRAW);
    sceneryIndices_.clear();
    // One entry more than there are groups, so each count is the difference of two neighbours:
    // groups of 300, 0 and 600 indices give starts 0, 300, 300 and an end of 900.
    size_t first[kMaterialGroups + 1] = {};
    for (int g = 0; g < kMaterialGroups; ++g) {
        first[g] = sceneryIndices_.size();
        const auto& list = scenery_.indices(g);
        sceneryIndices_.insert(sceneryIndices_.end(), list.begin(), list.end());
    }
    first[kMaterialGroups] = sceneryIndices_.size();
    // Comes after the vertex upload, because takeChanged has already used up the change by now.
    if (sceneryIndices_.empty()) return;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 GLsizeiptr(sceneryIndices_.size() * sizeof(std::uint32_t)), sceneryIndices_.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    const Programs& p = programs_[slotOf(quality_)];
    for (int g = 0; g < kMaterialGroups; ++g) {
        const size_t count = first[g + 1] - first[g];
        if (count == 0) continue;
        glUseProgram(p.scenery[g]);
        glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                       at(first[g] * sizeof(std::uint32_t)));
    }
    triangles_ += sceneryIndices_.size() / 3;
}

void SceneRenderer::drawModels(bool transparent) {
    if (!transparent) drawScenery();
    if (transparent) {
        glEnable(GL_BLEND);
        // Colour blends by opacity, while the factors ZERO and ONE leave the target's alpha as it
        // was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        // See-through models are still tested against depth but do not write it, so they cannot
        // hide what is drawn after them.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    const Programs& p = programs_[slotOf(quality_)];
    triangles_ += moving_.draw(transparent, transparent ? p.movingAll : p.moving);
}

void SceneRenderer::drawSky() {
    const SceneView& v = batch_.view();
    const GLuint program = programs_[slotOf(quality_)].sky;
    glUseProgram(program);
    Uniforms& u = uniforms_;
    glm::mat4 inv = glm::inverse(v.viewProjection);
    u.setMatrix(program, "uInvViewProj", glm::value_ptr(inv));
    u.set3(program, "uEye", glm::value_ptr(v.eye));
    u.set3(program, "uFogColor", glm::value_ptr(v.fogColor));
    Vec3 bg(v.background);
    u.set3(program, "uBackground", glm::value_ptr(bg));
    const Vec3 zenith = bg * Vec3(0.78f, 0.86f, 1.0f);
    u.set3(program, "uZenith", glm::value_ptr(zenith));
    // Clouds and the sun's glow belong to a daylight sky, not to a dark
    // backdrop behind a screen of buttons.
    const float brightest = std::max(bg.r, std::max(bg.g, bg.b));
    // A smooth step from 0 at brightness 0.3 to 1 at 0.6: 0.375 gives t = 0.25 and a uDay of about
    // 0.16.
    const float t = std::clamp((brightest - 0.3f) / 0.3f, 0.0f, 1.0f);
    u.set(program, "uDay", t * t * (3 - 2 * t));
    u.set3(program, "uToLight", glm::value_ptr(v.toLight));
    u.set3(program, "uLightColor", glm::value_ptr(v.lightColor));
    u.set(program, "uTime", time_);
    u.set(program, "uNoise", kNoiseUnit);
    glDisable(GL_CULL_FACE);
    // Depth was cleared to 1, so a sky at exactly that depth passes only with LEQUAL.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Depth writes stay off here; drawModels sets them for itself next.
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

void SceneRenderer::drawSprites() {
    const auto& sprites = batch_.sprites();
    if (sprites.empty()) return;
    const SceneView& v = batch_.view();
    // The camera's right and up axes in the world (rows of the view matrix).
    const Vec3 right(v.view[0][0], v.view[1][0], v.view[2][0]);
    const Vec3 up(v.view[0][1], v.view[1][1], v.view[2][1]);
    sprites_.clear();
    // Corners are laid out along the camera's own axes so that sprites face it, which is why they
    // are rebuilt each frame.
    for (const Sprite& s : sprites) sprites_.add(s, right, up);
    upload(spriteStream_, sprites_.vertices.data(), sprites_.vertices.size() * sizeof(SpriteVertex),
           sprites_.indices);
    glUseProgram(spriteProgram_);
    uniforms_.setMatrix(spriteProgram_, "uViewProj", glm::value_ptr(v.viewProjection));
    uniforms_.set3(spriteProgram_, "uEye", glm::value_ptr(v.eye));
    float fogRange = v.fogEnd - v.fogStart;
    uniforms_.set2(spriteProgram_, "uFog", v.fogStart, fogRange > 1e-3f ? 1.0f / fogRange : 1e3f);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Source colour is added unscaled, so alpha sets only how much of the background is covered:
    // with alpha 0 a sprite purely adds light, with alpha 1 it replaces what is behind.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glDrawElements(GL_TRIANGLES, GLsizei(sprites_.indices.size()), GL_UNSIGNED_INT, nullptr);
    triangles_ += sprites_.indices.size() / 3;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace tv
