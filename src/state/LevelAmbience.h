// The sound of the level itself: its loop (the harbour, a drone and a slow
// drum) plays from the moment the level comes to life until it goes, under
// the global volume and so under the sound switch, so a level is never
// silent while nothing fires.
#pragma once

#include <string>

#include "platform/core/Component.h"

class LevelAmbience : public tv::Component {
  public:
    static void describe(tv::Schema<LevelAmbience>& s);
    void start() override;
    void onDestroy() override;

    std::string sound;
    float gain = 0.6f;
};
