// The menus' and the gameplay scene's sound switch.
#pragma once

namespace tv {
class Component;
}

// Full volume when "SoundValue" holds 1, silence for anything else
// (an absent key included).
void applySoundSwitch(const tv::Component& by);
