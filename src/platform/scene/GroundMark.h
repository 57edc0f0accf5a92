// A mark left on the ground where something happened (a scorch under a
// blast): the object carrying it leaves its parent when it starts, lies
// flat on the ground below where it was, shows its children (wreckage
// that has settled) after `settleDelay` seconds, holds for the first half
// of `duration` and fades out over the second, then is gone. A blast too
// far above the ground (`maxHeight`) leaves none. Marks sharing a tag
// number at most `limit` at once: a new one removes the oldest. Every
// Model on the object and its children fades with it, from the opacity
// content gave it. Game time throughout, so a paused game holds them.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tv {

class Model;
template <class T>
class Schema;

class GroundMark : public Component {
  public:
    static void describe(Schema<GroundMark>& s);
    void start() override;
    void update() override;

    float duration = 12;
    float settleDelay = 0.9f;
    float groundHeight = 0;  // where the ground is
    float lift = 0.04f;      // how far above it the mark lies
    float maxHeight = 3;     // above the ground, a blast leaves no mark
    int limit = 10;

    // The opacity now as a share of the start's (1 until half way, then
    // falling straight to 0 at `duration`).
    static float opacityAt(float age, float duration);

  private:
    void keepWithinLimit();
    double start_ = 0;
    bool started_ = false, settled_ = false;
    struct Faded {
        Model* model;
        float alpha;
    };
    std::vector<Faded> models_;
};

}  // namespace tv
