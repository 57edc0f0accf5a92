// The menus' and the gameplay scene's sound switch.
#pragma once

namespace tv {
class Component;
}

// True when "SoundValue" holds 1; anything else (an absent key included)
// is off.
bool soundSwitchOn(const tv::Component& by);

// Full volume when the switch is on, silence otherwise.
void applySoundSwitch(const tv::Component& by);
