/*
 * Switches the music on at start and off when the component is destroyed.
 */
#include "menus/MenuMusic.h"

#include "platform/Reflection.h"
#include "platform/Audio.h"

void MenuMusic::describe(tv::Schema<MenuMusic>&) {}

void MenuMusic::start() {
    audio().setMusic(true);
}

void MenuMusic::onDestroy() {
    audio().setMusic(false);
}
