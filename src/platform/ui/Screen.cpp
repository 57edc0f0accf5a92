/*
 * Records resolution requests and works out which part of the 1280 x 720 canvas space a real
 * screen shows.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

namespace tv {

void Screen::setResolution(int w, int h, bool full) {
    requestedWidth = w;
    requestedHeight = h;
    requestedFullScreen = full;
    // With a handler set, width and height are not touched here.
    if (apply) {
        apply(w, h, full);
    } else {
        // Headless: the render resolution is what was asked.
        width = w;
        height = h;
        fullScreen = full;
    }
}

void Screen::fitCanvas(float w, float h, float insetLeft, float insetTop, float insetRight,
                       float insetBottom) {
    if (w <= 0 || h <= 0) return;
    // The smaller ratio keeps the whole canvas visible. For 2400 x 1080 the scale is 1.5 and the
    // offset 240, so the view runs from x -160 to 1440.
    const float scale = std::min(w / 1280.0f, h / 720.0f);
    const Vec2 offset{(w - 1280.0f * scale) / 2, (h - 720.0f * scale) / 2};
    auto toCanvas = [&](Vec2 p) { return (p - offset) / scale; };
    viewMin = toCanvas({0, 0});
    viewMax = toCanvas({w, h});
    // Insets larger than half the screen are a browser's mistake: ignored.
    auto inset = [](float v, float limit) { return v > 0 && v < limit / 2 ? v : 0.0f; };
    safeMin = toCanvas({inset(insetLeft, w), inset(insetBottom, h)});
    safeMax = toCanvas({w - inset(insetRight, w), h - inset(insetTop, h)});
    pointsPerUnit = scale;
}

float Screen::physicalScale() const {
    // Never shrinks the UI: at 0.5 points or less per unit it grows, and a 300-point-high phone
    // gives 1.25.
    return pointsPerUnit > 0 ? std::max(1.0f, kDesignPointsPerUnit / pointsPerUnit) : 1.0f;
}

}  // namespace tv
