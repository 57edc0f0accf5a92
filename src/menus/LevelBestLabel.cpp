/*
 * Fills a level's labels from its saved result, once, at start. Completion is checked first, and
 * the best time is read only for a completed level; a result saved later does not change the
 * labels by itself.
 */
#include "menus/LevelBestLabel.h"

#include "platform/content/Schema.h"
#include "state/BestResult.h"

void LevelBestLabel::describe(tv::Schema<LevelBestLabel>& s) {
    s.field("level", &LevelBestLabel::level)
        .field("Best", &LevelBestLabel::Best)
        .field("Done", &LevelBestLabel::Done)
        .field("completedText", &LevelBestLabel::completedText);
}

void LevelBestLabel::start() {
    const bool completed = levelCompleted(*this, level);
    Done->setActive(completed);
    if (!completed) return;
    const BestResult best = readBest(*this, level);
    Best->text = best.has ? "BEST " + minutesAndSeconds(best.seconds) : completedText;
}
