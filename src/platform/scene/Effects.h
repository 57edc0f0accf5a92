// Visual effects: glowing sprites the window front end draws over the
// models (headless runs keep them as plain data). Content places them on
// explosion templates, muzzles and the hit-effect object.
//
//   Flash      one glowing ball at its object that grows from `size` to
//              `endSize` and fades out over `duration` seconds: muzzle
//              flashes, explosion cores, sparks. With `loop` it starts
//              again at once, so a looping flash flickers.
//   Particles  `count` puffs thrown from its object along its up axis,
//              within `spread` degrees of it (180: every way), at 40 % to
//              100 % of `speed`, pulled by `gravity`; each lives `lifetime`
//              seconds, grows from `size` to `endSize` and turns from
//              `color` to `endColor`. Without `loop` one burst; with `loop`
//              a steady stream (fire, smoke) that never ends.
//
// Both start when their object comes to life or is shown again; with
// `restartOnMove` they also start again whenever the object has moved
// since the previous frame (a hit effect moved to a hit point bursts
// there). They run on game time, so a paused game freezes them. Sizes are
// diameters in world units, times the object's largest world scale.
// `additive` sprites glow (they only brighten what is behind them);
// others cover it by their opacity (smoke).
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace tv {

struct Sprite {
    Vec3 position{0.0f};
    float size = 1;  // diameter, world units
    Vec4 color{1.0f};
    bool additive = true;
};

class Flash : public Component {
  public:
    static void describe(Schema<Flash>& s);
    void onEnable() override;
    void update() override;
    // The sprite to draw now (appended to `out`); none once it is over.
    void sprites(std::vector<Sprite>& out) const;

    Vec4 color{1.0f, 0.85f, 0.4f, 1};
    float size = 1;
    float endSize = 2;
    float duration = 0.25f;
    bool loop = false;
    bool additive = true;
    bool restartOnMove = false;

  private:
    double start_ = 0;
    Vec3 lastPosition_{0.0f};
};

class Particles : public Component {
  public:
    static void describe(Schema<Particles>& s);
    void onEnable() override;
    void update() override;
    void sprites(std::vector<Sprite>& out) const;

    int count = 24;
    Vec4 color{1.0f, 0.7f, 0.2f, 1};
    Vec4 endColor{0.3f, 0.3f, 0.3f, 0};
    float size = 0.6f;
    float endSize = 1.5f;
    float speed = 6;
    float spread = 180;  // degrees from the object's up axis
    float lifetime = 1;
    Vec3 gravity{0, -4, 0};
    bool loop = false;
    bool additive = true;
    bool restartOnMove = false;
    int seed = 1;

  private:
    double start_ = 0;
    Vec3 lastPosition_{0.0f};
};

}  // namespace tv
