// A firing range's boards stand behind its guard: while the guard (the
// gunner in the range's middle) stands, the boards lie hidden and cannot be
// shot; when it falls, the ones still there swing up out of the ground over
// `RiseTime`. So a board range is a fight first, and a bus driving past
// with FIRE held downs nothing. A range with no guard in this level (or
// none at all) keeps its boards up from the start.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class RangeBoards : public tv::Component {
  public:
    static void describe(tv::Schema<RangeBoards>& s);
    void start() override;
    void update() override;

    tv::ObjectRef Guard;
    std::vector<tv::ObjectRef> Boards;
    float RiseTime = 0.6f;

    bool raised() const { return raised_; }

  private:
    bool guardStands() const;
    void raise();
    bool raised_ = true;
    std::vector<tv::ObjectRef> hidden_;  // the boards this range hid at its start
};
