#include "menus/levellocksnew.h"

#include "menus/FiftyLevelStrip.h"
#include "platform/content/Schema.h"
#include "platform/store/Store.h"
#include "state/Keys.h"

using namespace fiftyLevelStrip;

void levellocksnew::describe(tv::Schema<levellocksnew>& s) {
    s.field("Locks", &levellocksnew::Locks);
}

void levellocksnew::start() {
    if (!store().has(keys::TotalLevelsUnlocked)) store().setInt(keys::TotalLevelsUnlocked, 1);
    int unlocked = store().getInt(keys::TotalLevelsUnlocked);
    // A screen without its overlays is unfinished content: report it and
    // leave the strip where the scene placed it.
    if (Locks.empty()) throw tv::MissingReference("Locks is not set");
    // Overlays of levels 2 to n come off; the rest keep their placed state.
    for (size_t i = 1; i <= Locks.size(); ++i)
        if (static_cast<int>(i) < unlocked) Locks[i - 1]->setActive(false);
    NextLevel();
}

// Open on the page of the highest unlocked level. Page 1 is where the strip
// rests already, and past level 50 there is no page to go to.
void levellocksnew::NextLevel() {
    int unlocked = store().getInt(keys::TotalLevelsUnlocked);
    tv::ObjectRef strip = find("Levels");
    if (unlocked < kLevelsPerPage + 1 || unlocked > kLevelCount) return;
    slideTo(tweens(), *strip, pageX(pageOf(unlocked)));
}
