#include "state/LevelComplete.h"

#include "platform/content/Schema.h"
#include "platform/store/Store.h"
#include "state/Keys.h"
#include "state/LevelEndScreen.h"
#include "state/Loading.h"
#include "state/SceneNames.h"
#include "state/SoundSwitch.h"

void LevelComplete::describe(tv::Schema<LevelComplete>& s) {
    s.field("tittle", &LevelComplete::tittle)
        .field("next", &LevelComplete::next)
        .field("home", &LevelComplete::home)
        .field("retry", &LevelComplete::retry);
    s.op("Next", &LevelComplete::Next)
        .op("Retry", &LevelComplete::Retry)
        .op("Home", &LevelComplete::Home);
}

void LevelComplete::start() {
    applySoundSwitch(*this);

    // Unlock the level after the one just completed; replaying an earlier
    // level never lowers what is unlocked.
    int current = store().getInt(keys::CurrentLevel);
    if (current >= store().getInt(keys::TotalLevelsUnlocked))
        store().setInt(keys::TotalLevelsUnlocked, current + 1);

    playEndScreenEntrance(*this, tittle, {next, retry, home});
}

void LevelComplete::Next() {
    Loading::loadThrough(*this, scenes::LevelSelection);
}

void LevelComplete::Retry() {
    // "CurrentLevel" is unchanged, so this is the same level again.
    Loading::loadThrough(*this, scenes::MainLevel);
}

void LevelComplete::Home() {
    Loading::loadThrough(*this, scenes::Menu);
}
