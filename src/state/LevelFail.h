// The failure screen: a way to the developer's other games, the same level
// again, or the main menu.
#pragma once

#include "platform/Component.h"

class LevelFail : public tv::Component {
  public:
    static void describe(tv::Schema<LevelFail>& s);

    tv::ObjectRef tittle;
    tv::ObjectRef more;
    tv::ObjectRef home;
    tv::ObjectRef retry;

    void start() override;

    void More();
    void Retry();
    void Home();
};
