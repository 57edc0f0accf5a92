// What a screen shows of the sound, kept equal to what is heard. The music
// switch ("SoundValue") is what every level plays by, so it leads: when the
// screen opens (its first frame, after every start-up step has stored its
// default) the volume follows it, the speaker button is switched to match
// it if it shows the other state, and the music label names it. `Toggle`
// flips the music switch and brings the speaker and the label along, so
// the two stored switches ("SoundValue" and the speaker's "Sound") act as
// one wherever they share a screen.
#pragma once

#include "platform/core/Component.h"

class SoundSwitchView : public tv::Component {
  public:
    static void describe(tv::Schema<SoundSwitchView>& s);
    void update() override;
    void Toggle();

    tv::ObjectRef soundButton;  // carries a SoundOnOffCanvas; may be left unset
    tv::ObjectRef musicText;    // a Text label: "Music On" / "Music Off"; may be unset

  private:
    void show();
    bool shown_ = false;
};
