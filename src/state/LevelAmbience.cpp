/*
 * Starts a named sound loop at its gain and, on destruction, sets that loop's gain to 0; an empty
 * name does neither.
 */
#include "state/LevelAmbience.h"

#include "platform/content/Schema.h"
#include "platform/sound/Audio.h"

void LevelAmbience::describe(tv::Schema<LevelAmbience>& s) {
    s.field("sound", &LevelAmbience::sound).field("gain", &LevelAmbience::gain);
}

void LevelAmbience::start() {
    if (!sound.empty()) audio().setLoop(sound, gain);
}

void LevelAmbience::onDestroy() {
    if (!sound.empty()) audio().setLoop(sound, 0);
}
