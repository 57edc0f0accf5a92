// The level-selection screen's entrance: the title drops in, the arrows,
// then the home and more buttons rise from below.
#pragma once

#include "platform/core/Component.h"

class LevelSeleanim : public tv::Component {
  public:
    static void describe(tv::Schema<LevelSeleanim>& s);
    void start() override;

    tv::ObjectRef tittle;
    tv::ObjectRef home;
    tv::ObjectRef more;
    tv::ObjectRef next;
    tv::ObjectRef prev;
};
