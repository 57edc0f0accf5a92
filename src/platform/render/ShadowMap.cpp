/*
 * Fits an orthographic sun view round a focus point and owns the depth texture drawn through it.
 * shadowFrameFor is plain arithmetic without GL calls, and its snapping step is one texel, so it
 * needs the same size as ensure. ensure must succeed before begin, which leaves the map's
 * framebuffer and viewport set for the caller to replace.
 */
#include "platform/render/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace tv {

ShadowFrame shadowFrameFor(Vec3 toLight, Vec3 focus, float halfExtent, int size) {
    ShadowFrame f;
    toLight = glm::normalize(toLight);
    // lookAt needs an up vector that is not parallel to the view direction, so a nearly overhead
    // sun switches from y to z.
    const Vec3 up = std::abs(toLight.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    // The eye stays at the origin, so the texel grid depends on the sun's direction alone; an eye
    // at the focus would make p zero and leave nothing to snap.
    const glm::mat4 view = glm::lookAt(Vec3(0.0f), -toLight, up);
    Vec3 p = Vec3(view * Vec4(focus, 1));
    f.texelWorld = 2 * halfExtent / float(size > 0 ? size : 1);
    // With halfExtent 50 and size 1000 a texel is 0.1 wide, so x = 12.34 snaps to 12.3. Depth
    // stays unsnapped.
    p.x = std::round(p.x / f.texelWorld) * f.texelWorld;
    p.y = std::round(p.y / f.texelWorld) * f.texelWorld;
    f.centre = Vec3(glm::inverse(view) * Vec4(p, 1));
    f.halfExtent = halfExtent;
    const float reach = ShadowMap::kDepthReach;
    const glm::mat4 proj = glm::ortho(p.x - halfExtent, p.x + halfExtent, p.y - halfExtent,
                                      p.y + halfExtent, -p.z - reach, -p.z + reach);
    f.viewProjection = proj * view;
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1), Vec3(0.5f)) * glm::scale(glm::mat4(1), Vec3(0.5f));
    f.lookup = toTexture * f.viewProjection;
    return f;
}

bool ShadowMap::ensure(int size) {
    if (texture_ && size_ == size) return true;
    if (!fbo_) glGenFramebuffers(1, &fbo_);
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Filtered comparisons: each lookup blends four texels' answers.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    size_ = ok ? size : 0;
    if (!ok) release();
    return ok;
}

void ShadowMap::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (texture_) glDeleteTextures(1, &texture_);
    fbo_ = texture_ = 0;
    size_ = 0;
}

void ShadowMap::begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    // glClear leaves depth untouched while depth writes are masked off.
    glDepthMask(GL_TRUE);
    glClearDepthf(1);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace tv
