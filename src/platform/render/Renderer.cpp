/*
 * Draws a frame in two layers, the 3D view through scene_ and the UI through ui_. The graphics
 * level is settled first, because it decides the size of the 3D view. If that size and the layout
 * match the window, both layers go straight to it; otherwise the view is drawn into fbo_, blitted
 * to the window, and the UI follows. init must succeed before render, and frameDone comes after
 * it, so that the governor gets the model count of the frame just drawn.
 */
#include "platform/render/Renderer.h"

#include <cmath>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Screen.h"

namespace tv {

bool Renderer::init(Log& log, std::string& error) {
    std::string path = Font::findDefault();
    std::string fontError;
    if (path.empty())
        log.engine(
            "window: no DejaVu font found (install fonts-dejavu-core or set TORVANE_FONT); texts "
            "are not drawn");
    else if (!font_.load(path, fontError))
        log.engine("window: font " + fontError + "; texts are not drawn");
    if (!scene_.init(error)) return false;
    if (!ui_.init(font_, error)) return false;
    return true;
}

void Renderer::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    GLuint rbs[] = {color_, depth_};
    glDeleteRenderbuffers(2, rbs);
    fbo_ = color_ = depth_ = 0;
    fboW_ = fboH_ = 0;
    scene_.release();
    ui_.release();
}

void Renderer::ensureTarget(int w, int h) {
    // Storage is specified again only when the size changes. This early return binds no
    // framebuffer, so the drawing code has to bind fbo_ itself.
    if (fbo_ && fboW_ == w && fboH_ == h) return;
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    fboW_ = w;
    fboH_ = h;
}

void Renderer::render(Engine& engine, const Viewport& layout) {
    if (layout.drawableW <= 0 || layout.drawableH <= 0) return;  // minimised
    Screen& screen = engine.screen();
    governor_.request(screen.requestedQuality);
    if (!loggedAny_ || governor_.level() != logged_) {
        scene_.setQuality(governor_.level());
        if (!loggedAny_ || scene_.quality() != logged_)
            engine.log().engine(std::string("window: graphics quality ") +
                                nameOf(scene_.quality()) +
                                (screen.requestedQuality == 0 ? ", chosen" : ", asked"));
        // The governor's level is kept, not the one scene_ settled on: if scene_ had to step down,
        // comparing with its level would call setQuality again every frame.
        logged_ = governor_.level();
        loggedAny_ = true;
    }
    // The 3D view at the level's share of the render resolution; scaled
    // into the same place on the window, so the UI's fit does not change.
    const float scale = settingsOf(scene_.quality()).viewScale;
    // Rounded, and at least 1: a target 1281 wide at scale 0.75 gives 960.75, so 961 pixels.
    const int tw = std::max(1, static_cast<int>(std::lround(float(layout.targetW) * scale)));
    const int th = std::max(1, static_cast<int>(std::lround(float(layout.targetH) * scale)));
    const bool offscreen = tw != layout.drawableW || th != layout.drawableH ||
                           layout.targetW != layout.drawableW || layout.targetH != layout.drawableH;
    if (offscreen) {
        ensureTarget(tw, th);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    scene_.draw(engine, tw, th, offscreen ? fbo_ : 0);
    modelsDrawn_ = scene_.batch().view().hasCamera ? scene_.batch().modelCount() : 0;
    screen.quality = static_cast<int>(scene_.quality());
    screen.shadowSize = scene_.shadowSize();
    const ShadowFrame& shadow = scene_.shadow();
    for (int i = 0; i < 3; ++i) screen.shadowCentre[i] = shadow.centre[i];
    screen.shadowHalfExtent = shadow.halfExtent;
    if (!offscreen) {
        ui_.draw(engine, layout.canvasInTarget(), tw, th);
        return;
    }

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, layout.drawableW, layout.drawableH);
    // The blit fills only the fitted rectangle; without this clear the bars would keep old pixels.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    Fit f = layout.targetInDrawable();
    // Both edges come from the target size before the view scale, which changes only the source
    // rectangle. A 1280 x 1024 target centred in a 1920 x 1080 window has scale 1.0547 and offset
    // 285, so x runs from 285 to 1635.
    auto x0 = static_cast<GLint>(std::lround(f.offset.x)),
         y0 = static_cast<GLint>(std::lround(f.offset.y));
    auto x1 = static_cast<GLint>(std::lround(f.offset.x + float(layout.targetW) * f.scale));
    auto y1 = static_cast<GLint>(std::lround(f.offset.y + float(layout.targetH) * f.scale));
    glBlitFramebuffer(0, 0, tw, th, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The UI at the window's own pixels, over the scaled 3D view.
    glViewport(0, 0, layout.drawableW, layout.drawableH);
    ui_.draw(engine, layout.canvasInDrawable(), layout.drawableW, layout.drawableH);
}

void Renderer::frameDone(double busy, double period) {
    governor_.frame(busy, period, modelsDrawn_);
}

bool Renderer::readPixels(int w, int h, std::vector<std::uint8_t>& rgb) const {
    if (w <= 0 || h <= 0) return false;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    // Drains errors left by earlier calls, so the check after glReadPixels speaks for this read
    // alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // Resized only after the read has worked, so a failed call leaves the caller's rgb as it was.
    rgb.resize(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        // GL delivers the bottom row first: with h = 4, output row 0 comes from row 3.
        const std::uint8_t* src = &rgba[static_cast<size_t>(h - 1 - y) * w * 4];
        std::uint8_t* dst = &rgb[static_cast<size_t>(y) * w * 3];
        for (int x = 0; x < w; ++x) std::memcpy(dst + x * 3, src + x * 4, 3);
    }
    return true;
}

}  // namespace tv
