#include "menus/MenuMusic.h"

#include "platform/content/Schema.h"
#include "platform/sound/Audio.h"

void MenuMusic::describe(tv::Schema<MenuMusic>& s) {
    s.field("delay", &MenuMusic::delay);
    s.op("Begin", &MenuMusic::Begin);
}

void MenuMusic::start() {
    if (delay > 0)
        invoke("Begin", delay);
    else
        Begin();
}

void MenuMusic::Begin() {
    audio().setMusic(true);
}

void MenuMusic::onDestroy() {
    audio().setMusic(false);
}
