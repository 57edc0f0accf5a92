// The back key on a screen without a quit window of its own: it taps one
// of the screen's buttons. A panel open on top is closed first: the first
// of `closers` that is showing is tapped; with none showing, `button` is
// (the screen's way back, or the home screen's quit question).
#pragma once

#include <vector>

#include "platform/core/Component.h"

class BackKeyButton : public tv::Component {
  public:
    static void describe(tv::Schema<BackKeyButton>& s);
    void update() override;

    tv::ObjectRef button;
    std::vector<tv::ObjectRef> closers;  // close buttons of panels, inside them
};
