/*
 * Shows why the level was lost, plays the entrance and serves three buttons: two change scene
 * through Loading, the third calls the boot object.
 */
#include "state/LevelFail.h"

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "state/GameConfigs.h"
#include "state/LevelEndScreen.h"
#include "state/Loading.h"
#include "state/SceneNames.h"
#include "state/SoundSwitch.h"

void LevelFail::describe(tv::Schema<LevelFail>& s) {
    s.field("tittle", &LevelFail::tittle)
        .field("more", &LevelFail::more)
        .field("home", &LevelFail::home)
        .field("retry", &LevelFail::retry)
        .field("why", &LevelFail::why);
    s.classWide(&LevelFail::Reason, std::string());
    s.op("More", &LevelFail::More).op("Retry", &LevelFail::Retry).op("Home", &LevelFail::Home);
}

std::string LevelFail::Reason;

void LevelFail::start() {
    if (why.isSet() && !Reason.empty()) why->text = Reason;
    // Cleared even when there is no text to fill, so a later failure without a reason can't show
    // this one.
    Reason.clear();
    applySoundSwitch(*this);
    playEndScreenEntrance(*this, tittle, {more, retry, home});
}

void LevelFail::More() {
    // Needs the boot object, whose awake sets Instance.
    GameConfigs::Instance->MoreGames();
    log().write("More...");
}

void LevelFail::Retry() {
    Loading::loadThrough(*this, scenes::MainLevel);
}

void LevelFail::Home() {
    Loading::loadThrough(*this, scenes::Menu);
}
