// A self-contained sound button with two pictures, keeping its own switch
// under "Sound" ("On" plays, anything else is silent). The first one ever
// to come to life switches sound on once.
#pragma once

#include "platform/core/Component.h"

class SoundOnOffCanvas : public tv::Component {
  public:
    static void describe(tv::Schema<SoundOnOffCanvas>& s);
    void awake() override;
    void Musicon();
    // Whether its stored switch says sound plays ("Sound" is exactly "On").
    bool soundOn() const;

    tv::ObjectRef onTexture;   // shown while sound is off
    tv::ObjectRef OffTexture;  // shown while sound is on

  private:
    void FirstTimeSoundOn();
    void CheckSound();
    void SwitchSound();
};
