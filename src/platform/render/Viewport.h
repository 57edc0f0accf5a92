// Where the picture lands on the window. The game renders at its render
// resolution (Screen width x height: the window's size unless the game
// asked for another), which is fitted into the window; the 1280 x 720 UI
// canvas is fitted into the render target. Both fits keep the aspect
// ratio and centre the picture: a window wider or taller than 16:9 shows
// the 3D view edge to edge and letterboxes only the canvas, so the whole
// canvas is always visible. All coordinates have their origin at the
// bottom-left, y up.
#pragma once

#include <algorithm>

#include "platform/core/Math.h"

namespace tv {

inline constexpr float kCanvasWidth = 1280;
inline constexpr float kCanvasHeight = 720;

// Maps inner units to outer pixels: outer = inner * scale + offset.
struct Fit {
    float scale = 1;
    Vec2 offset{0.0f};
    Vec2 apply(Vec2 inner) const { return inner * scale + offset; }
    Vec2 invert(Vec2 outer) const { return (outer - offset) / scale; }
};

inline Fit fitInside(float innerW, float innerH, float outerW, float outerH) {
    Fit f;
    if (innerW <= 0 || innerH <= 0 || outerW <= 0 || outerH <= 0) return f;
    f.scale = std::min(outerW / innerW, outerH / innerH);
    f.offset = {(outerW - innerW * f.scale) / 2, (outerH - innerH * f.scale) / 2};
    return f;
}

struct Viewport {
    int windowW = 1280, windowH = 720;      // window units (events)
    int drawableW = 1280, drawableH = 720;  // pixels of the window's surface
    int targetW = 1280, targetH = 720;      // the render resolution
    // The render target inside the drawable, and the canvas inside the target.
    Fit targetInDrawable() const {
        return fitInside(float(targetW), float(targetH), float(drawableW), float(drawableH));
    }
    Fit canvasInTarget() const {
        return fitInside(kCanvasWidth, kCanvasHeight, float(targetW), float(targetH));
    }
    // A point of the window as the events give it (origin top-left, window
    // units) in canvas pixels.
    Vec2 windowToCanvas(float x, float y) const {
        float sx = windowW > 0 ? float(drawableW) / windowW : 1;
        float sy = windowH > 0 ? float(drawableH) / windowH : 1;
        Vec2 drawable{x * sx, float(drawableH) - y * sy};
        return canvasInTarget().invert(targetInDrawable().invert(drawable));
    }
};

}  // namespace tv
