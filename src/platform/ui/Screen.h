// The screen: size in real pixels, and the resolution the game asked for.
#pragma once

#include <functional>
#include <vector>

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
};

}  // namespace tv
