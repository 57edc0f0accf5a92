/*
 * Plays the sound named in the component's field at start; an empty name stays silent.
 */
#include "combat/SoundOnStart.h"

#include "platform/content/Schema.h"
#include "platform/sound/Audio.h"

void SoundOnStart::describe(tv::Schema<SoundOnStart>& s) {
    s.field("sound", &SoundOnStart::sound);
}

void SoundOnStart::start() {
    if (!sound.empty()) audio().play(sound);
}
