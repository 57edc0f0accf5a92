/*
 * Prepares the level cards from the stored unlock count, then watches the back key each frame.
 * start takes off the overlays of unlocked levels before SetLevelPositions slides the strip to the
 * card to show. A back press goes first to an open Menu panel and otherwise to handleBackKeyQuit,
 * which arms iQuit and schedules QuitingTimer by its registered name to clear it.
 */
#include "menus/CheckLevelLocks.h"

#include <string>

#include "menus/BackKeyQuit.h"
#include "menus/LevelCards.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "platform/ui/Input.h"
#include "platform/ui/Tween.h"
#include "state/Keys.h"
#include "state/Loading.h"
#include "state/SceneNames.h"
#include "state/SoundSwitch.h"

namespace {

using Locks = tv::ObjectRef CheckLevelLocks::*;
// The overlays of levels 2 to 15, in level order.
constexpr Locks kLocks[] = {
    &CheckLevelLocks::Lock2,  &CheckLevelLocks::Lock3,  &CheckLevelLocks::Lock4,
    &CheckLevelLocks::Lock5,  &CheckLevelLocks::Lock6,  &CheckLevelLocks::Lock7,
    &CheckLevelLocks::Lock8,  &CheckLevelLocks::Lock9,  &CheckLevelLocks::Lock10,
    &CheckLevelLocks::Lock11, &CheckLevelLocks::Lock12, &CheckLevelLocks::Lock13,
    &CheckLevelLocks::Lock14, &CheckLevelLocks::Lock15,
};
// Level 1 has no overlay, hence 14 entries for 15 cards. Raising kCardLevels without adding the
// matching locks stops the build here.
static_assert(std::size(kLocks) == kCardLevels - 1);

constexpr float kCardWidth = 1000;  // card k + 1 is in view at local x = -1000 * k

// An absent count is stored as 1 before it is read, so later readers of the key, such as
// ButtonActions::PlayLevel, find a real value.
int storedUnlocked(tv::Store& store) {
    if (!store.has(keys::TotalLevelsUnlocked)) store.setInt(keys::TotalLevelsUnlocked, 1);
    return store.getInt(keys::TotalLevelsUnlocked);
}

}  // namespace

void CheckLevelLocks::describe(tv::Schema<CheckLevelLocks>& s) {
    for (int level = 2; level <= kCardLevels; ++level)
        s.field(("Lock" + std::to_string(level)).c_str(), kLocks[level - 2]);
    s.field("QuitPage", &CheckLevelLocks::QuitPage)
        .field("Levels", &CheckLevelLocks::Levels)
        .field("Menu", &CheckLevelLocks::Menu)
        .op("QuitingTimer", &CheckLevelLocks::QuitingTimer);
}

// level must lie between 2 and kCardLevels: level 2 is entry 0 and level 15 is entry 13, while
// level 1 would index before the array.
tv::Object& CheckLevelLocks::lockOf(int level) const {
    return *(this->*kLocks[level - 2]);
}

void CheckLevelLocks::start() {
    QuitPage->setActive(false);
    applySoundSwitch(*this);
    int unlocked = storedUnlocked(store());
    log().write("unlocked levels=" + std::to_string(unlocked));
    // Overlays of levels 2 to n come off; a count outside 1 to 15 (past the
    // last card, or nonsense) unlocks every card.
    int last = unlocked >= 1 && unlocked <= kCardLevels ? unlocked : kCardLevels;
    // A count of 1 skips the loop and leaves every overlay alone; a count of 4 hides those of
    // levels 2, 3 and 4.
    for (int level = 2; level <= last; ++level) lockOf(level).setActive(false);
    SetLevelPositions();
}

// Bring the card of the highest unlocked level into view.
void CheckLevelLocks::SetLevelPositions() {
    int unlocked = storedUnlocked(store());
    // Menu is optional. It is given the same card the strip slides to, with card 1 standing in for
    // a count out of range.
    if (Menu) Menu->restOn(unlocked >= 2 && unlocked <= kCardLevels ? unlocked : 1);
    if (unlocked == 1) {
        tweens().move(Levels, {0, 0, 0}, tv::Axis::X).ease("linear").start();
    } else if (unlocked >= 2 && unlocked <= kCardLevels) {
        // With 4 levels unlocked, x is -1000 * 3 = -3000, the resting place of card 4.
        float x = -kCardWidth * static_cast<float>(unlocked - 1);
        tweens().move(Levels, {x, 0, 0}, tv::Axis::X).local().duration(0.1f).ease("linear").start();
    } else {
        tweens().move(Levels, {0, 0, 0}, tv::Axis::X).local().duration(0.1f).ease("linear").start();
    }
}

void CheckLevelLocks::update() {
    // Closing the panel uses up the press: without the return, the same press would also show the
    // quit page and arm iQuit.
    if (Menu && input().backKeyDown() && Menu->panelOpen()) {
        Menu->RightCloseButton();
        return;
    }
    handleBackKeyQuit(*this, iQuit, QuitPage);
}

// From here on the next back press counts as a first one again.
void CheckLevelLocks::QuitingTimer() {
    iQuit = false;  // the quit page stays up
}
