#include "menus/Levelbtns.h"

#include <string>

#include "menus/FiftyLevelStrip.h"
#include "menus/LogNumber.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "state/GameConfigs.h"
#include "state/Keys.h"
#include "state/Loading.h"
#include "state/SceneNames.h"

using namespace fiftyLevelStrip;

void Levelbtns::describe(tv::Schema<Levelbtns>& s) {
    for (int level = 1; level <= kLevelCount; ++level)
        s.opFn("Level" + std::to_string(level), [level](Levelbtns& b) { b.PlayLevel(level); });
    s.op("Home", &Levelbtns::Home)
        .op("More", &Levelbtns::More)
        .op("RightArrow", &Levelbtns::RightArrow)
        .op("LeftArrow", &Levelbtns::LeftArrow);
}

void Levelbtns::PlayLevel(int level) {
    // Only the level number: the kill count and health keys stay as the
    // previous play left them.
    if (level >= 2 && store().getInt(keys::TotalLevelsUnlocked) < level) return;
    store().setInt(keys::CurrentLevel, level);
    Loading::loadThrough(*this, scenes::MainLevel);
}

void Levelbtns::Home() {
    Loading::loadThrough(*this, scenes::Menu);
}

void Levelbtns::More() {
    GameConfigs::Instance->MoreGames();
    log().write("More...");
}

// Each test reads the strip afresh; the tween only moves it after this
// frame's updates, so one press moves at most one page, and a strip still
// between pages matches no test.
void Levelbtns::RightArrow() {
    tv::Object& strip = *find("Levels");
    log().write("Position=" + logNumber(strip.position().x));
    for (int page = 1; page < kPageCount; ++page)
        if (strip.localPosition().x == pageX(page)) slideTo(tweens(), strip, pageX(page + 1));
}

void Levelbtns::LeftArrow() {
    tv::Object& strip = *find("Levels");
    for (int page = 2; page <= kPageCount; ++page)
        if (strip.localPosition().x == pageX(page)) slideTo(tweens(), strip, pageX(page - 1));
}
