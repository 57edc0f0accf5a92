#include "state/SoundSwitch.h"

#include "platform/Component.h"
#include "platform/Services.h"
#include "platform/Store.h"
#include "state/Keys.h"

void applySoundSwitch(const tv::Component& by) {
    by.audio().setVolume(by.store().getInt(keys::SoundValue) == 1 ? 1.0f : 0.0f);
}
