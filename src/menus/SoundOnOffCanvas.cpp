/*
 * Keeps a stored on/off text, the global volume and two pictures in agreement. On waking it first
 * fills in the default, then applies whatever is stored; a press later flips all three together.
 */
#include "menus/SoundOnOffCanvas.h"

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/sound/Audio.h"
#include "platform/store/Store.h"
#include "state/Keys.h"

void SoundOnOffCanvas::describe(tv::Schema<SoundOnOffCanvas>& s) {
    s.field("onTexture", &SoundOnOffCanvas::onTexture)
        .field("OffTexture", &SoundOnOffCanvas::OffTexture)
        .op("Musicon", &SoundOnOffCanvas::Musicon);
}

// As soon as it exists, ahead of every start of the scene: a component that
// applies "SoundValue" later in the scene has the last word on the volume.
void SoundOnOffCanvas::awake() {
    // The default must be stored before CheckSound reads it, or a first run would come up silent.
    FirstTimeSoundOn();
    CheckSound();
}

void SoundOnOffCanvas::Musicon() {
    SwitchSound();
}

bool SoundOnOffCanvas::soundOn() const {
    // The match is exact, so a missing or differently spelled value counts as off.
    return store().getText(keys::Sound) == "On";
}

void SoundOnOffCanvas::FirstTimeSoundOn() {
    // The mark is separate from the switch, so a player's later "Off" is not turned back on at the
    // next launch.
    if (store().getInt(keys::OneTimeSoundCheck) != 0) return;
    log().write("SoundOn");
    store().setText(keys::Sound, "On");
    store().setInt(keys::OneTimeSoundCheck, 1);
    audio().setVolume(1);
}

void SoundOnOffCanvas::CheckSound() {
    if (!soundOn()) {
        audio().setVolume(0);
        onTexture->setActive(true);
        OffTexture->setActive(false);
    } else {
        audio().setVolume(1);
        onTexture->setActive(false);
        OffTexture->setActive(true);
    }
}

// The direction comes from the stored text, not from which picture is showing.
void SoundOnOffCanvas::SwitchSound() {
    if (!soundOn()) {
        onTexture->setActive(false);
        OffTexture->setActive(true);
        log().write("On");
        store().setText(keys::Sound, "On");
        audio().setVolume(1);
    } else {
        audio().setVolume(0);
        onTexture->setActive(true);
        OffTexture->setActive(false);
        store().setText(keys::Sound, "Off");
        log().write("Off");
    }
}
