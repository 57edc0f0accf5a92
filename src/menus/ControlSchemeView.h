// Marks the chosen bus control on a settings panel: `steering` shows while
// "Controll" holds 1 or is still absent (a level stores 1 then), `arrows`
// while it holds anything else. Kept up to date each frame, so a press
// that stays on the screen moves the mark at once.
#pragma once

#include "platform/core/Component.h"

class ControlSchemeView : public tv::Component {
  public:
    static void describe(tv::Schema<ControlSchemeView>& s);
    void update() override;

    tv::ObjectRef steering;
    tv::ObjectRef arrows;
};
