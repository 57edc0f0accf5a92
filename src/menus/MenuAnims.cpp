#include "menus/MenuAnims.h"

#include "platform/content/Schema.h"
#include "platform/store/Store.h"
#include "platform/ui/Tween.h"
#include "state/Keys.h"
#include "state/Loading.h"
#include "state/SceneNames.h"
#include "state/SoundSwitch.h"

void MenuAnims::describe(tv::Schema<MenuAnims>& s) {
    s.field("tittle", &MenuAnims::tittle)
        .field("play", &MenuAnims::play)
        .op("Playbtn", &MenuAnims::Playbtn);
}

void MenuAnims::start() {
    // Sound is on until the player switches it off.
    if (!store().has(keys::SoundValue)) store().setInt(keys::SoundValue, 1);
    applySoundSwitch(*this);
    // The title drops in from above; the play button waits below the screen
    // for 4.5 s, then springs up into place.
    tweens().moveFrom(tittle, {0, 1500, 0}, tv::Axis::Y).delay(0.1f).ease("spring").start();
    tweens().moveFrom(play, {0, -1500, 0}, tv::Axis::Y).delay(4.5f).ease("spring").start();
}

void MenuAnims::Playbtn() {
    Loading::loadThrough(*this, scenes::LevelSelection);
}
