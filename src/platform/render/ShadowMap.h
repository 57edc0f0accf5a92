// The sun's shadow map: one depth texture drawn from the sun over a square
// of the ground round a focus point (the player), re-centred every frame.
//
// The square is fixed to the sun's direction and its middle moves in
// whole texels of the map, so a point of the world always falls on the
// same texel while the focus moves: shadow edges stay still instead of
// crawling. Depth reaches `kDepthReach` world units towards and away from
// the sun from the focus.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Gl.h"

namespace tv {

struct ShadowFrame {
    glm::mat4 viewProjection{1};  // world to the sun's clip space
    glm::mat4 lookup{1};          // world to the map's texture space and depth (0 to 1)
    Vec3 centre{0.0f};            // the middle of the square, after snapping
    float halfExtent = 0;
    float texelWorld = 0;  // world units per texel
};

// The square of `halfExtent` round `focus` for light coming from
// `toLight`, on a map of `size` texels a side.
ShadowFrame shadowFrameFor(Vec3 toLight, Vec3 focus, float halfExtent, int size);

class ShadowMap {
  public:
    static constexpr float kDepthReach = 400;
    // Makes (or remakes) the depth texture; false if the driver refuses.
    bool ensure(int size);
    void release();
    // Binds the map's framebuffer, sized and cleared for drawing depth.
    void begin();
    GLuint texture() const { return texture_; }
    int size() const { return size_; }

  private:
    GLuint fbo_ = 0, texture_ = 0;
    int size_ = 0;
};

}  // namespace tv
