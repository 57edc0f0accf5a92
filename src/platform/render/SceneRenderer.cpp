#include "platform/render/SceneRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace tv {

namespace {

// The light on a model, for the vertex stage of every model program: sky
// light from above and the sun, or the model's own colour if it is unlit.
const char* kModelLighting = R"(
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform float uAmbient;
vec3 shade(vec3 albedo, vec3 n, float unlit) {
    float diffuse = max(dot(n, uToLight), 0.0);
    float sky = uAmbient * (0.85 + 0.15 * n.y);
    vec3 lit = albedo * (sky + (1.0 - uAmbient) * diffuse * uLightColor);
    return mix(lit, albedo, step(0.5, unlit));
}
)";

const char* kModelVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aNormal;  // w: 1 if emissive
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vColor;
out float vAlpha;
out vec3 vWorld;
void main() {
    vColor = shade(aColor.rgb, aNormal.xyz, aNormal.w);
    vAlpha = aColor.a;
    vWorld = aPos;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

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

const char* kSpriteVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;  // premultiplied
uniform mat4 uViewProj;
uniform vec3 uEye;
uniform vec2 uFog;
out vec2 vCorner;
out vec4 vColor;
void main() {
    float fog = clamp((length(aPos - uEye) - uFog.x) * uFog.y, 0.0, 1.0);
    vCorner = aCorner;
    vColor = aColor * (1.0 - fog);
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* kSpriteFragment = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = max(1.0 - dot(vCorner, vCorner), 0.0);
    fragColor = vColor * (r * r);
}
)";

const void* at(size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

}  // namespace

bool SceneRenderer::init(std::string& error) {
    modelProgram_ = gl::makeProgram((std::string(kModelLighting) + kModelVertex).c_str(),
                                    kModelFragment, error);
    if (!modelProgram_) return false;
    skyProgram_ = gl::makeProgram(kSkyVertex, kSkyFragment, error);
    if (!skyProgram_) return false;
    spriteProgram_ = gl::makeProgram(kSpriteVertex, kSpriteFragment, error);
    if (!spriteProgram_) return false;
    if (!moving_.init(kModelLighting, kModelFragment, error)) return false;
    for (int s = 0; s < int(Shape::Count); ++s)
        for (int d = 0; d < 2; ++d) meshes_[s][d] = makeMesh(static_cast<Shape>(s), d);

    batch_.attach(&scenery_, meshes_);
    for (Stream* st : {&spriteStream_, &sceneryStream_}) {
        glGenVertexArrays(1, &st->vao);
        glGenBuffers(1, &st->vbo);
        glGenBuffers(1, &st->ibo);
    }
    {
        Stream* st = &sceneryStream_;
        glBindVertexArray(st->vao);
        glBindBuffer(GL_ARRAY_BUFFER, st->vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, st->ibo);
        const GLsizei ws = sizeof(WorldVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, ws, at(offsetof(WorldVertex, x)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_BYTE, GL_TRUE, ws, at(offsetof(WorldVertex, nx)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, ws, at(offsetof(WorldVertex, r)));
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

    glGenVertexArrays(1, &skyVao_);
    glBindVertexArray(0);
    return true;
}

void SceneRenderer::release() {
    scenery_ = StaticScenery{};
    moving_.release();
    for (Stream* st : {&spriteStream_, &sceneryStream_}) {
        glDeleteVertexArrays(1, &st->vao);
        glDeleteBuffers(1, &st->vbo);
        glDeleteBuffers(1, &st->ibo);
        *st = Stream{};
    }
    glDeleteVertexArrays(1, &skyVao_);
    for (GLuint p : {modelProgram_, skyProgram_, spriteProgram_})
        if (p) glDeleteProgram(p);
    modelProgram_ = skyProgram_ = spriteProgram_ = skyVao_ = 0;
}

void SceneRenderer::upload(const Stream& s, const void* vertices, size_t vertexBytes,
                           const std::vector<std::uint32_t>& indices) {
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexBytes), vertices, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
}

void SceneRenderer::draw(Engine& engine, int targetW, int targetH) {
    batch_.build(engine, targetW, targetH);
    moving_.prepare(batch_, meshes_);
    triangles_ = 0;
    const SceneView& v = batch_.view();
    glViewport(0, 0, targetW, targetH);
    glDepthMask(GL_TRUE);
    glClearColor(v.background.r, v.background.g, v.background.b, 1);
    glClearDepthf(1);
    // With a camera the sky covers every pixel the models leave, so only
    // depth needs clearing.
    glClear(v.hasCamera ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!v.hasCamera) return;

    float fogRange = v.fogEnd - v.fogStart;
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
    // The camera's mirror makes outward faces clockwise on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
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
    glBindVertexArray(0);
}

// The settled scenery: its vertices are uploaded only when they changed,
// and this frame's indices pick the visible models at their detail.
void SceneRenderer::drawScenery() {
    glBindVertexArray(sceneryStream_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, sceneryStream_.vbo);
    if (scenery_.takeChanged())
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scenery_.vertices().size() * sizeof(WorldVertex)),
                     scenery_.vertices().data(), GL_STATIC_DRAW);
    const auto& indices = scenery_.indices();
    if (indices.empty()) return;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
    glUseProgram(modelProgram_);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
    triangles_ += indices.size() / 3;
}

void SceneRenderer::drawModels(bool transparent) {
    if (!transparent) drawScenery();
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    triangles_ += moving_.draw(transparent);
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
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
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
    for (const Sprite& s : sprites) sprites_.add(s, right, up);
    upload(spriteStream_, sprites_.vertices.data(), sprites_.vertices.size() * sizeof(SpriteVertex),
           sprites_.indices);
    glUseProgram(spriteProgram_);
    glUniformMatrix4fv(glGetUniformLocation(spriteProgram_, "uViewProj"), 1, GL_FALSE,
                       glm::value_ptr(v.viewProjection));
    glUniform3fv(glGetUniformLocation(spriteProgram_, "uEye"), 1, glm::value_ptr(v.eye));
    float fogRange = v.fogEnd - v.fogStart;
    glUniform2f(glGetUniformLocation(spriteProgram_, "uFog"), v.fogStart,
                fogRange > 1e-3f ? 1.0f / fogRange : 1e3f);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glDrawElements(GL_TRIANGLES, GLsizei(sprites_.indices.size()), GL_UNSIGNED_INT, nullptr);
    triangles_ += sprites_.indices.size() / 3;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace tv
