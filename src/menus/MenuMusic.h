// The menu music: the loop plays from the moment a menu screen comes to
// life until that screen goes, under the global volume like every sound.
// Going from one menu screen to the next keeps it playing. With a `delay`
// (the end screens, whose sting comes first) it begins that much later.
#pragma once

#include "platform/core/Component.h"

class MenuMusic : public tv::Component {
  public:
    static void describe(tv::Schema<MenuMusic>& s);
    void start() override;
    void onDestroy() override;

    float delay = 0;
    void Begin();
};
