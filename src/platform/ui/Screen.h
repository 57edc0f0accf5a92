// The screen: size in real pixels, the resolution the game asked for, and
// where the UI canvas lands on it.
//
// The canvas keeps its 1280 x 720 reference units whatever the screen: the
// front end fits that rectangle into the screen and tells the engine which
// part of the canvas the whole screen shows (`viewMin`..`viewMax`: wider
// than 1280 on a 20:9 phone, taller than 720 on a 4:3 tablet), the part of
// that no notch, rounded corner or gesture bar covers (`safeMin`..
// `safeMax`), and how large one canvas unit is for a finger
// (`pointsPerUnit`: CSS pixels in a browser, window units on the desktop).
// Headless runs keep the reference screen: view and safe area are the
// canvas itself and one unit is one point, so a script's positions mean
// what the content says.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace tv {

class Camera;

class Screen {
  public:
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    // The last resolution request (0 x 0 when none).
    int requestedWidth = 0;
    int requestedHeight = 0;
    bool requestedFullScreen = false;
    void setResolution(int w, int h, bool full);
    // Graphics quality: the level the game asks for (0 automatic, 1 low,
    // 2 medium, 3 high). The renderer writes back what it drew last: the
    // level (0 while nothing renders, as headless), the shadow map's size
    // (0: none) and the middle and half width of the area it shadows.
    int requestedQuality = 0;
    int quality = 0;
    int shadowSize = 0;
    float shadowCentre[3] = {0, 0, 0};
    float shadowHalfExtent = 0;
    // Set by the window front end to apply requests.
    std::function<void(int w, int h, bool full)> apply;
    float aspect() const { return height > 0 ? float(width) / float(height) : 16.0f / 9.0f; }
    // The cameras that can draw now (enabled, on active objects), kept by
    // the cameras themselves, so that finding the main one looks at these
    // few and not the whole scene.
    std::vector<Camera*> cameras;

    // --- the canvas on the real screen (set by the front end) -----------------
    Vec2 viewMin{0, 0}, viewMax{1280, 720};
    Vec2 safeMin{0, 0}, safeMax{1280, 720};
    float pointsPerUnit = 1;
    // Sets view, safe area and point size from a screen of `w` x `h`
    // points with the given safe-area insets (points from each edge).
    void fitCanvas(float w, float h, float insetLeft = 0, float insetTop = 0, float insetRight = 0,
                   float insetBottom = 0);

    // --- what the player chose (set by the game) ------------------------------
    float controlScale = 1;  // on-screen controls grow by this (the control size setting)
    bool mirrored = false;   // left-handed: controls swap sides
    // A gamepad is in use: on-screen controls are not drawn (they still
    // work, so a key or a tap reaches them); the next touch brings them back.
    bool touchControlsHidden = false;

    // How much anchored UI grows on a physically small screen: the content
    // is laid out for a phone of 375 points of height (0.52 points a unit),
    // so a smaller screen scales it up to keep every control thumb-sized.
    static constexpr float kDesignPointsPerUnit = 375.0f / 720.0f;
    float physicalScale() const;
};

}  // namespace tv
