// The home screen: applies the music switch (on by default), drops the
// title in and holds the play button below the screen until it rises.
#pragma once

#include "platform/core/Component.h"

class MenuAnims : public tv::Component {
  public:
    static void describe(tv::Schema<MenuAnims>& s);
    void start() override;
    void Playbtn();

    tv::ObjectRef tittle;
    tv::ObjectRef play;
};
