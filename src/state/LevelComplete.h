// The completion screen: arriving here unlocks the next level; its buttons
// lead to the level selection, the same level again, or the main menu.
#pragma once

#include "platform/core/Component.h"

class LevelComplete : public tv::Component {
  public:
    static void describe(tv::Schema<LevelComplete>& s);

    tv::ObjectRef tittle;
    tv::ObjectRef next;
    tv::ObjectRef home;
    tv::ObjectRef retry;

    void start() override;

    void Next();
    void Retry();
    void Home();
};
