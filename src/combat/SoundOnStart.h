// A sound that plays once when its object comes to life: an explosion's
// bang on the blast template, heard wherever the blast is copied.
#pragma once

#include <string>

#include "platform/core/Component.h"

class SoundOnStart : public tv::Component {
  public:
    static void describe(tv::Schema<SoundOnStart>& s);
    void start() override;

    std::string sound;
};
