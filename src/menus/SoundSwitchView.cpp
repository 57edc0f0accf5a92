/*
 * Shows one stored sound switch on a speaker button and a label, either of which may be unset. The
 * first update and each toggle go through show, which also applies the volume.
 */
#include "menus/SoundSwitchView.h"

#include "menus/SoundOnOffCanvas.h"
#include "platform/content/Schema.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "state/Keys.h"
#include "state/SoundSwitch.h"

void SoundSwitchView::describe(tv::Schema<SoundSwitchView>& s) {
    s.field("soundButton", &SoundSwitchView::soundButton)
        .field("musicText", &SoundSwitchView::musicText)
        .op("Toggle", &SoundSwitchView::Toggle);
}

void SoundSwitchView::update() {
    // Waiting for the first update lets the speaker's awake finish setting its own state first.
    if (shown_) return;
    shown_ = true;
    show();
}

void SoundSwitchView::Toggle() {
    // Stored before show, which reads the switch afresh.
    store().setInt(keys::SoundValue, soundSwitchOn(*this) ? 0 : 1);
    show();
}

void SoundSwitchView::show() {
    bool on = soundSwitchOn(*this);
    applySoundSwitch(*this);
    if (soundButton.isSet()) {
        // The speaker's own toggle switches its key, its pictures and the
        // volume together, to the state it did not show.
        auto& speaker = soundButton->require<SoundOnOffCanvas>();
        // Musicon only flips, so calling it when both agree would set them apart.
        if (speaker.soundOn() != on) speaker.Musicon();
    }
    if (musicText.isSet()) musicText->require<tv::Text>().text = on ? "Music On" : "Music Off";
}
