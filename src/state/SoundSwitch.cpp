/*
 * Reads the switch from the store at each call; applySoundSwitch() turns it into volume 1 or 0.
 */
#include "state/SoundSwitch.h"

#include "platform/core/Component.h"
#include "platform/sound/Audio.h"
#include "platform/store/Store.h"
#include "state/Keys.h"

bool soundSwitchOn(const tv::Component& by) {
    return by.store().getInt(keys::SoundValue) == 1;
}

void applySoundSwitch(const tv::Component& by) {
    by.audio().setVolume(soundSwitchOn(by) ? 1.0f : 0.0f);
}
