/*
 * Carries out the menu's button presses, each registered by name in describe. Scene changes go
 * through Loading::loadThrough, and whatever the next scene needs is written to the store before
 * that call. The level buttons share PlayLevel, which records the chosen level; Retry later
 * rebuilds the same keys from that record.
 */
#include "menus/ButtonActions.h"

#include <string>

#include "menus/LevelCards.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/sound/Audio.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "state/Keys.h"
#include "state/Loading.h"
#include "state/SceneNames.h"

void ButtonActions::describe(tv::Schema<ButtonActions>& s) {
    s.op("MenuPlay", &ButtonActions::MenuPlay)
        .op("Home", &ButtonActions::Home)
        .op("Options", &ButtonActions::Options)
        .op("Next", &ButtonActions::Next)
        .op("Retry", &ButtonActions::Retry)
        .op("MoreGames", &ButtonActions::MoreGames)
        .op("About", &ButtonActions::About)
        .op("QuitYes", &ButtonActions::QuitYes)
        .op("QuitNo", &ButtonActions::QuitNo)
        .op("Steering", &ButtonActions::Steering)
        .op("Arrows", &ButtonActions::Arrows)
        .op("Music", &ButtonActions::Music);
    // Each lambda holds its own copy of level, so "Level7" still calls PlayLevel(7) after the loop
    // has ended. A capture by reference would outlive the loop variable.
    for (int level = 1; level <= kCardLevels; ++level)
        s.opFn("Level" + std::to_string(level), [level](ButtonActions& b) { b.PlayLevel(level); });
}

void ButtonActions::MenuPlay() {
    Loading::loadThrough(*this, scenes::LevelSelection);
}

void ButtonActions::Home() {
    Loading::loadThrough(*this, scenes::Menu1);
}

void ButtonActions::Options() {
    Loading::loadThrough(*this, scenes::Options);
    log().write("options");
}

void ButtonActions::Next() {
    Loading::loadThrough(*this, scenes::LevelSelection);
}

void ButtonActions::Retry() {
    // The same two keys a fifteen-level button writes, for the level just played.
    store().setInt(keys::EnemyBulletHitPlayerHealth, 1000);
    // PlayerHealth takes the level number, as in PlayLevel: a retry of level 6 stores 6.
    // CurrentLevel itself is left unchanged, so retries can be repeated.
    store().setInt(keys::PlayerHealth, store().getInt(keys::CurrentLevel));
    Loading::loadThrough(*this, scenes::MainLevel);
}

void ButtonActions::MoreGames() {
    log().write("MoreGames");
}

void ButtonActions::About() {
    log().write("About");
}

void ButtonActions::QuitYes() {
    setTimeScale(1);  // the quit page may have been opened over a paused game
    quit();
}

void ButtonActions::QuitNo() {
    setTimeScale(1);
    find("QuitPage")->setActive(false);
}

// Stays on the current screen, unlike Arrows, which goes back to Menu1. ControlSchemeView reads
// the stored 1 as steering and any other number as arrows.
void ButtonActions::Steering() {
    store().setInt(keys::Controll, 1);
}

void ButtonActions::Arrows() {
    store().setInt(keys::Controll, 0);
    Loading::loadThrough(*this, scenes::Menu1);
}

// The stored value keeps the choice, while setVolume applies it at once. Any stored value other
// than 1 counts as off, so a press then switches the sound on.
void ButtonActions::Music() {
    // The label names the state just switched to.
    if (store().getInt(keys::SoundValue) == 1) {
        store().setInt(keys::SoundValue, 0);
        audio().setVolume(0);
        find("MusicText")->require<tv::Text>().text = "Music Off";
    } else {
        store().setInt(keys::SoundValue, 1);
        audio().setVolume(1);
        find("MusicText")->require<tv::Text>().text = "Music On";
    }
}

void ButtonActions::PlayLevel(int level) {
    int unlocked = store().getInt(keys::TotalLevelsUnlocked);
    if (level <= 2) log().write("levels=" + std::to_string(unlocked));
    // Level 1 skips the lock test and opens whatever the count is. With 4 levels unlocked, level 4
    // passes and level 5 returns here.
    if (level >= 2 && unlocked < level) return;  // locked: nothing at all happens
    if (level == 8) log().write("entered if");
    // Written only past the lock test, so pressing a locked card leaves the previous level in
    // place for Retry.
    store().setInt(keys::CurrentLevel, level);
    // Level N needs N kills on the kill-count path, with the health display full.
    store().setInt(keys::PlayerHealth, level);
    store().setInt(keys::EnemyBulletHitPlayerHealth, 1000);
    Loading::loadThrough(*this, scenes::MainLevel);
}
