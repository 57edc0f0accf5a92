// Buttons of the fifty-level screen: one per level, the two page arrows,
// home and more games.
#pragma once

#include "platform/core/Component.h"

class Levelbtns : public tv::Component {
  public:
    static void describe(tv::Schema<Levelbtns>& s);

    // Level1 to Level50.
    void PlayLevel(int level);
    void Home();
    void More();
    void RightArrow();
    void LeftArrow();
};
