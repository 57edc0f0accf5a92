/*
 * Switches the music on at start and off again on destruction.
 */
#include "menus/MenuMusic.h"

#include "platform/content/Schema.h"
#include "platform/sound/Audio.h"

void MenuMusic::describe(tv::Schema<MenuMusic>&) {}

void MenuMusic::start() {
    audio().setMusic(true);
}

void MenuMusic::onDestroy() {
    audio().setMusic(false);
}
