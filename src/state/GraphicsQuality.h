// The graphics quality the player chose ("GraphicsQuality": 0 automatic,
// 1 low, 2 medium, 3 high), handed to the renderer as each scene with it
// comes to life. On the options screen its button steps through
// automatic, low, medium and high (`Cycle`), stores the choice at once and
// names it on its label, automatic with the level the renderer picked:
// "GRAPHICS: AUTO (MEDIUM)". A stored value outside 0 to 3 reads as
// automatic.
#pragma once

#include <string>

#include "platform/core/Component.h"

class GraphicsQuality : public tv::Component {
  public:
    static void describe(tv::Schema<GraphicsQuality>& s);
    void awake() override;
    void update() override;
    void Cycle();

    tv::ObjectRef label;  // a Text; may be left unset

    // The label's text for a choice and the level drawn (0: none yet).
    static std::string labelFor(int chosen, int drawn);

  private:
    int chosen() const;
};
