/*
 * Fills the end screen's result panel from the record in Last, once, as the screen starts. A
 * record that does not belong to the current level hides the panel and ends there, before any best
 * time is read or written.
 */
#include "state/LevelResultView.h"

#include <cmath>

#include "platform/content/Schema.h"
#include "platform/sound/Audio.h"
#include "platform/store/Store.h"
#include "state/BestResult.h"
#include "state/Keys.h"

LevelResult LevelResultView::Last;

void LevelResultView::describe(tv::Schema<LevelResultView>& s) {
    s.field("won", &LevelResultView::won)
        .field("sting", &LevelResultView::sting)
        .field("Panel", &LevelResultView::Panel)
        .field("Time", &LevelResultView::Time)
        .field("Score", &LevelResultView::Score)
        .field("Health", &LevelResultView::Health)
        .field("Best", &LevelResultView::Best);
    s.classWide(&LevelResultView::Last, LevelResult{});
}

void LevelResultView::start() {
    // Played ahead of the check below, so it sounds even when the panel is hidden.
    if (!sting.empty()) audio().play(sting);
    const LevelResult r = Last;
    if (r.level < 1 || r.level != store().getInt(keys::CurrentLevel)) {
        Panel->setActive(false);
        return;
    }
    Panel->setActive(true);
    // Rounded to the nearest whole second: 59.6 shows as 60.
    const int played = static_cast<int>(std::lround(r.seconds));
    Time->text = "TIME  " + minutesAndSeconds(played);
    std::string score = "POINTS  " + std::to_string(r.points) + "/" + std::to_string(r.target);
    // Kills are shown once there are any: a level won on points needs none.
    if (r.killsNeeded > 0 && r.kills > 0)
        score += "   KILLS  " + std::to_string(r.kills) + "/" + std::to_string(r.killsNeeded);
    Score->text = score;
    Health->text = "HEALTH LEFT  " + std::to_string(r.health) + "/" + std::to_string(r.maxHealth);
    // The test of won comes first, so a lost run never reaches recordBest.
    if (won && recordBest(*this, r)) {
        Best->text = "NEW BEST TIME!";
        return;
    }
    // Reached after a loss, or when recordBest returned false; without a stored best the line is
    // blank.
    const BestResult best = readBest(*this, r.level);
    Best->text = best.has ? "BEST  " + minutesAndSeconds(best.seconds) : "";
}
