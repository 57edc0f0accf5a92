/*
 * Draws the engine's 3D scene with OpenGL. init() builds the programs, meshes and buffers once;
 * each draw() has batch_ sort the scene into instance lists and sprites, uploads the lists into
 * one shared buffer and runs the passes: opaque models, sky, transparent models, sprites. The
 * passes read batch_ and listOffset_ as draw() left them and depend on that order. release() gives
 * all GL objects back.
 */
#include "platform/window/SceneRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <vector>

namespace tv {

namespace {

// aM0 to aM2 are the rows of the model's matrix, so three dot products place a vertex in the
// world; aN0 to aN2 do the same for normals. Ambient light varies with the normal, from 0.7 of
// uAmbient facing down to all of it facing up. The sun gets the remaining share: with an ambient
// of 0.4 and white light from straight above, a level top is lit 0.4 + 0.6 = 1. An emissive of 1
// shows the plain colour.
const char* kModelVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aM0;
layout(location = 3) in vec4 aM1;
layout(location = 4) in vec4 aM2;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aN0;  // w: emissive
layout(location = 7) in vec4 aN1;
layout(location = 8) in vec4 aN2;
uniform mat4 uViewProj;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform float uAmbient;
out vec3 vColor;
out float vAlpha;
out vec3 vWorld;
void main() {
    vec4 p = vec4(aPos, 1.0);
    vec3 w = vec3(dot(aM0, p), dot(aM1, p), dot(aM2, p));
    vec3 n = normalize(vec3(dot(aN0.xyz, aNormal), dot(aN1.xyz, aNormal), dot(aN2.xyz, aNormal)));
    float diffuse = max(dot(n, uToLight), 0.0);
    float sky = uAmbient * (0.85 + 0.15 * n.y);
    vec3 lit = aColor.rgb * (sky + (1.0 - uAmbient) * diffuse * uLightColor);
    vColor = mix(lit, aColor.rgb, aN0.w);
    vAlpha = aColor.a;
    vWorld = w;
    gl_Position = uViewProj * vec4(w, 1.0);
}
)";

// Fog grows with the distance from the eye, not with depth. From 50 to 150, uFog is (50, 0.01), so
// a point 100 away is half fog. Alpha is left as it is.
const char* kModelFragment = R"(
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start, 1 / (end - start)
in vec3 vColor;
in float vAlpha;
in vec3 vWorld;
out vec4 fragColor;
void main() {
    float f = clamp((length(vWorld - uEye) - uFog.x) * uFog.y, 0.0, 1.0);
    fragColor = vec4(mix(vColor, uFogColor, f), vAlpha);
}
)";

// Makes one triangle from the vertex number alone: (-1,-1), (3,-1), (-1,3), which covers the whole
// screen. Its z equals its w, so it lies exactly on the far plane. vDir runs from the eye to that
// plane.
const char* kSkyVertex = R"(
uniform mat4 uInvViewProj;
uniform vec3 uEye;
out vec3 vDir;
void main() {
    vec2 c = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vec4 far = uInvViewProj * vec4(c, 1.0, 1.0);
    vDir = far.xyz / far.w - uEye;
    gl_Position = vec4(c, 1.0, 1.0);
}
)";

// At the horizon and below, the sky has the fog's colour, so models lost in fog melt into it. The
// background colour takes over fully where the direction's y reaches 0.35, about 20 degrees up.
const char* kSkyFragment = R"(
uniform vec3 uFogColor;
uniform vec3 uBackground;
in vec3 vDir;
out vec4 fragColor;
void main() {
    float up = normalize(vDir).y;
    fragColor = vec4(mix(uFogColor, uBackground, smoothstep(0.0, 0.35, up)), 1.0);
}
)";

// The corners are added after the view transform, so a sprite always faces the camera. Fog is
// taken at the centre and fades the sprite out instead of tinting it. The colour leaves multiplied
// by alpha: 0.8 at alpha 0.5 becomes 0.4. The alpha written is 0 for additive sprites, so the
// blending in drawSprites() keeps all of what is behind them.
const char* kSpriteVertex = R"(
layout(location = 0) in vec4 aCentre;  // xyz, diameter
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aAdditive;
uniform mat4 uView;
uniform mat4 uProj;
uniform vec2 uFog;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec2 c = vec2(float(gl_VertexID & 1) * 2.0 - 1.0, float((gl_VertexID >> 1) & 1) * 2.0 - 1.0);
    vec4 eye = uView * vec4(aCentre.xyz, 1.0);
    float fog = clamp((length(eye.xyz) - uFog.x) * uFog.y, 0.0, 1.0);
    eye.xy += c * aCentre.w * 0.5;
    vCorner = c;
    float a = aColor.a * (1.0 - fog);
    vColor = vec4(aColor.rgb * a, aAdditive > 0.5 ? 0.0 : a);
    gl_Position = uProj * eye;
}
)";

// A round spot: full at the centre, 0.75 squared or about 0.56 halfway out, nothing at the rim.
// Scaling all four channels alike keeps the colour multiplied by its alpha.
const char* kSpriteFragment = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = 1.0 - dot(vCorner, vCorner);
    if (r <= 0.0) discard;
    fragColor = vColor * (r * r);
}
)";

constexpr GLsizei kInstanceStride = sizeof(ModelInstance);

// With a buffer bound, GL reads the pointer argument as a byte offset into it.
const void* at(size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

}  // namespace

// Needs a current GL context. It stops at the first program that fails, with the reason in
// `error`; what was made before that stays until release().
bool SceneRenderer::init(std::string& error) {
    modelProgram_ = gl::makeProgram(kModelVertex, kModelFragment, error);
    if (!modelProgram_) return false;
    skyProgram_ = gl::makeProgram(kSkyVertex, kSkyFragment, error);
    if (!skyProgram_) return false;
    spriteProgram_ = gl::makeProgram(kSpriteVertex, kSpriteFragment, error);
    if (!spriteProgram_) return false;

    glGenBuffers(1, &instanceVbo_);
    for (int s = 0; s < int(Shape::Count); ++s)
        for (int d = 0; d < 2; ++d) {
            MeshData data = makeMesh(static_cast<Shape>(s), d);
            Mesh& m = meshes_[s][d];
            glGenVertexArrays(1, &m.vao);
            glGenBuffers(1, &m.vbo);
            glGenBuffers(1, &m.ibo);
            glBindVertexArray(m.vao);
            glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(float)),
                         data.vertices.data(), GL_STATIC_DRAW);
            // A vertex is six floats, position then normal.
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), at(0));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                                  at(3 * sizeof(float)));
            // The vertex array remembers its index buffer, so this must come while m.vao is bound.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         GLsizeiptr(data.indices.size() * sizeof(std::uint16_t)),
                         data.indices.data(), GL_STATIC_DRAW);
            m.indexCount = static_cast<GLsizei>(data.indices.size());
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
            // Attributes 2 to 8 step once per instance. Their pointers are left to drawModels(),
            // because each list starts at another offset in the shared buffer.
            for (GLuint a = 2; a <= 8; ++a) {
                glEnableVertexAttribArray(a);
                glVertexAttribDivisor(a, 1);
            }
        }
    glBindVertexArray(0);

    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    // Four floats of centre and diameter, four of colour, one additive flag. Sprites always start
    // at offset 0, so unlike the models' their pointers can be set here for good.
    const GLsizei ss = 9 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, ss, at(0));
    glVertexAttribDivisor(0, 1);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, ss, at(4 * sizeof(float)));
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, ss, at(8 * sizeof(float)));
    glVertexAttribDivisor(2, 1);
    // Stays without attributes; the sky's shader needs none, but a vertex array is bound for the
    // draw all the same.
    glGenVertexArrays(1, &skyVao_);
    glBindVertexArray(0);
    return true;
}

// GL ignores the name 0 on deletion, so this also works after an init() that stopped halfway.
void SceneRenderer::release() {
    for (auto& row : meshes_)
        for (Mesh& m : row) {
            glDeleteVertexArrays(1, &m.vao);
            glDeleteBuffers(1, &m.vbo);
            glDeleteBuffers(1, &m.ibo);
            m = Mesh{};
        }
    GLuint buffers[] = {instanceVbo_, spriteVbo_};
    glDeleteBuffers(2, buffers);
    GLuint arrays[] = {spriteVao_, skyVao_};
    glDeleteVertexArrays(2, arrays);
    for (GLuint p : {modelProgram_, skyProgram_, spriteProgram_})
        if (p) glDeleteProgram(p);
    modelProgram_ = skyProgram_ = spriteProgram_ = 0;
    instanceVbo_ = spriteVbo_ = spriteVao_ = skyVao_ = 0;
    // The capacities belong to the deleted buffers; new ones must start from 0 and grow again.
    instanceCapacity_ = spriteCapacity_ = 0;
}

void SceneRenderer::draw(Engine& engine, int targetW, int targetH) {
    // Must come first: all that follows reads the lists and the view this builds.
    batch_.build(engine, targetW, targetH);
    const SceneView& v = batch_.view();
    glViewport(0, 0, targetW, targetH);
    // Clearing depth obeys the depth mask, so writing has to be on before glClear.
    glDepthMask(GL_TRUE);
    glClearColor(v.background.r, v.background.g, v.background.b, 1);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the frame is just the background colour.
    if (!v.hasCamera) return;

    // Every instance list in one upload, each list at its own offset.
    size_t total = 0;
    for (int i = 0; i < SceneBatch::kLists; ++i) {
        // Counted in instances, not bytes: lists of 3, 0 and 5 start at 0, 3 and 3.
        listOffset_[i] = total;
        total += batch_.list(i).size();
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    size_t bytes = total * sizeof(ModelInstance);
    // Grows to twice the need, and to at least 64 KiB, so that a slowly growing scene doesn't
    // change the size every frame.
    if (bytes > instanceCapacity_) instanceCapacity_ = std::max<size_t>(bytes * 2, 64 * 1024);
    // Passing no data gives the buffer fresh storage, so the upload need not wait for draws still
    // using the last frame's.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    for (int i = 0; i < SceneBatch::kLists; ++i) {
        const auto& l = batch_.list(i);
        if (!l.empty())
            glBufferSubData(GL_ARRAY_BUFFER, GLintptr(listOffset_[i] * sizeof(ModelInstance)),
                            GLsizeiptr(l.size() * sizeof(ModelInstance)), l.data());
    }

    float fogRange = v.fogEnd - v.fogStart;
    // When start and end all but meet, the division is replaced by a steep 1000, which makes the
    // fog a near step at fogStart.
    float fogInv = fogRange > 1e-3f ? 1.0f / fogRange : 1e3f;
    glUseProgram(modelProgram_);
    glUniformMatrix4fv(glGetUniformLocation(modelProgram_, "uViewProj"), 1, GL_FALSE,
                       glm::value_ptr(v.viewProjection));
    glUniform3fv(glGetUniformLocation(modelProgram_, "uToLight"), 1, glm::value_ptr(v.toLight));
    glUniform3fv(glGetUniformLocation(modelProgram_, "uLightColor"), 1,
                 glm::value_ptr(v.lightColor));
    glUniform1f(glGetUniformLocation(modelProgram_, "uAmbient"), v.ambient);
    glUniform3fv(glGetUniformLocation(modelProgram_, "uEye"), 1, glm::value_ptr(v.eye));
    glUniform3fv(glGetUniformLocation(modelProgram_, "uFogColor"), 1, glm::value_ptr(v.fogColor));
    glUniform2f(glGetUniformLocation(modelProgram_, "uFog"), v.fogStart, fogInv);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The sky follows the opaque models so that it fills only the pixels they left free. It must
    // precede transparent models and sprites: they write no depth, so the sky would paint over
    // them.
    drawModels(false);
    drawSky();
    drawModels(true);
    drawSprites();
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glBindVertexArray(0);
}

// Draws the opaque or the transparent lists, one instanced call for each list that isn't empty.
// Expects draw() to have filled the instance buffer and set the program's uniforms.
void SceneRenderer::drawModels(bool transparent) {
    glUseProgram(modelProgram_);
    if (transparent) {
        glEnable(GL_BLEND);
        // The second pair of factors leaves the target's alpha unchanged.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        // Transparent models are still hidden by nearer opaque ones, but write no depth, so they
        // don't cut holes into each other.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    glDepthFunc(GL_LESS);
    for (int mirrored = 0; mirrored < 2; ++mirrored) {
        // The camera's mirror makes outward faces clockwise on screen; a
        // model with a mirroring scale flips them back.
        glFrontFace(mirrored ? GL_CCW : GL_CW);
        for (int s = 0; s < int(Shape::Count); ++s)
            for (int d = 0; d < 2; ++d) {
                int li = SceneBatch::listIndex(transparent, mirrored, Shape(s), d);
                const auto& l = batch_.list(li);
                if (l.empty()) continue;
                const Mesh& m = meshes_[s][d];
                glBindVertexArray(m.vao);
                glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
                // The draw call takes no first instance, so the attribute pointers are moved to
                // the list's start instead. Each row is four floats, hence the steps of 16 bytes.
                size_t base = listOffset_[li] * sizeof(ModelInstance);
                for (GLuint a = 0; a < 3; ++a)
                    glVertexAttribPointer(2 + a, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                                          at(base + offsetof(ModelInstance, m) + a * 16));
                glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                                      at(base + offsetof(ModelInstance, color)));
                for (GLuint a = 0; a < 3; ++a)
                    glVertexAttribPointer(6 + a, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                                          at(base + offsetof(ModelInstance, n) + a * 16));
                glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_SHORT, nullptr,
                                        static_cast<GLsizei>(l.size()));
            }
    }
    glFrontFace(GL_CCW);
}

void SceneRenderer::drawSky() {
    const SceneView& v = batch_.view();
    glUseProgram(skyProgram_);
    glm::mat4 inv = glm::inverse(v.viewProjection);
    glUniformMatrix4fv(glGetUniformLocation(skyProgram_, "uInvViewProj"), 1, GL_FALSE,
                       glm::value_ptr(inv));
    glUniform3fv(glGetUniformLocation(skyProgram_, "uEye"), 1, glm::value_ptr(v.eye));
    glUniform3fv(glGetUniformLocation(skyProgram_, "uFogColor"), 1, glm::value_ptr(v.fogColor));
    Vec3 bg(v.background);
    glUniform3fv(glGetUniformLocation(skyProgram_, "uBackground"), 1, glm::value_ptr(bg));
    // Culling off makes the triangle's winding irrelevant.
    glDisable(GL_CULL_FACE);
    // The triangle's depth is exactly the cleared value of 1; GL_LESS would reject all of it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

// Draws the sprites in the order the batch gives them, with one instanced call of four corners
// each.
void SceneRenderer::drawSprites() {
    const auto& sprites = batch_.sprites();
    if (sprites.empty()) return;
    const SceneView& v = batch_.view();
    std::vector<float> data;
    data.reserve(sprites.size() * 9);
    // Nine floats a sprite, in the order init() set up. Alpha is held to 0..1 because the blending
    // uses it to scale what lies behind; colours may go above 1.
    for (const Sprite& s : sprites)
        data.insert(data.end(),
                    {s.position.x, s.position.y, s.position.z, s.size, s.color.r, s.color.g,
                     s.color.b, std::clamp(s.color.a, 0.0f, 1.0f), s.additive ? 1.0f : 0.0f});
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    size_t bytes = data.size() * sizeof(float);
    // At 36 bytes each, 100 sprites get the minimum of 16384 bytes, while 500 need 18000 and get
    // 36000.
    if (bytes > spriteCapacity_) spriteCapacity_ = std::max<size_t>(bytes * 2, 16 * 1024);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(spriteCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data.data());

    glUseProgram(spriteProgram_);
    glUniformMatrix4fv(glGetUniformLocation(spriteProgram_, "uView"), 1, GL_FALSE,
                       glm::value_ptr(v.view));
    glUniformMatrix4fv(glGetUniformLocation(spriteProgram_, "uProj"), 1, GL_FALSE,
                       glm::value_ptr(v.projection));
    float fogRange = v.fogEnd - v.fogStart;
    glUniform2f(glGetUniformLocation(spriteProgram_, "uFog"), v.fogStart,
                fogRange > 1e-3f ? 1.0f / fogRange : 1e3f);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The colour is already multiplied by alpha, so it is added whole. This lets normal and
    // additive sprites share one draw call: only the alpha they write differs.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(spriteVao_);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(sprites.size()));
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace tv
