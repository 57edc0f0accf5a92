// Dims a strip's paging arrows at its ends: `prev` while the strip rests at
// (or beyond) its first stop, `next` at (or beyond) its last. A dimmed
// arrow keeps its button; pressing it does what the strip's paging does
// there, which is nothing.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class PagingArrows : public tv::Component {
  public:
    static constexpr float kDimmed = 0.3f;  // share of the placed opacity
    static void describe(tv::Schema<PagingArrows>& s);
    void start() override;
    void update() override;

    tv::ObjectRef strip;
    tv::ObjectRef prev;
    tv::ObjectRef next;
    float firstX = 0;  // the strip's local x at its first stop
    float lastX = 0;   // ... and at its last (further left)

  private:
    // The placed opacities of an arrow's image and labels, in hierarchy order.
    std::vector<float> prevOpacity_, nextOpacity_;
};
