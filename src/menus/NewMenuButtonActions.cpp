#include "menus/NewMenuButtonActions.h"

#include <algorithm>
#include <iterator>

#include "menus/LogNumber.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/run/UrlOpener.h"
#include "platform/store/Store.h"
#include "platform/ui/Tween.h"
#include "state/Keys.h"

namespace {

using Card = tv::ObjectRef NewMenuButtonActions::*;
// The order matters: card and describe index this table by level - 1.
constexpr Card kCards[] = {
    &NewMenuButtonActions::Level1,  &NewMenuButtonActions::Level2,  &NewMenuButtonActions::Level3,
    &NewMenuButtonActions::Level4,  &NewMenuButtonActions::Level5,  &NewMenuButtonActions::Level6,
    &NewMenuButtonActions::Level7,  &NewMenuButtonActions::Level8,  &NewMenuButtonActions::Level9,
    &NewMenuButtonActions::Level10, &NewMenuButtonActions::Level11, &NewMenuButtonActions::Level12,
    &NewMenuButtonActions::Level13, &NewMenuButtonActions::Level14, &NewMenuButtonActions::Level15,
};
// Catches a missing or extra entry at compile time, but not two swapped ones.
static_assert(std::size(kCards) == NewMenuButtonActions::kCardCount);

constexpr float kCardWidth = 1000;  // stop k shows card k + 1 at local x = -1000 * k
constexpr int kLastStop = NewMenuButtonActions::kCardCount - 1;
constexpr float kSlideDelay = 0.05f;
constexpr float kSlideTime = 0.5f;

// The results are whole multiples of 1000 down to -14000, which float holds exactly, so the paging
// tests can compare for equality.
float stopX(int stop) {
    return -kCardWidth * static_cast<float>(stop);
}

}  // namespace

void NewMenuButtonActions::describe(tv::Schema<NewMenuButtonActions>& s) {
    s.field("RightPopup", &NewMenuButtonActions::RightPopup)
        .field("LvlSelArrows", &NewMenuButtonActions::LvlSelArrows)
        .field("Levels", &NewMenuButtonActions::Levels);
    for (int level = 1; level <= kCardCount; ++level)
        s.field(("Level" + std::to_string(level)).c_str(), kCards[level - 1]);
    s.field("QuitPopup", &NewMenuButtonActions::QuitPopup)
        .field("SettingsCanvasObj", &NewMenuButtonActions::SettingsCanvasObj)
        .field("MoreCanvasObj", &NewMenuButtonActions::MoreCanvasObj)
        .field("Game1Url", &NewMenuButtonActions::Game1Url)
        .field("Game2Url", &NewMenuButtonActions::Game2Url);
    s.op("MenuPlay", &NewMenuButtonActions::MenuPlay)
        .op("SettingsButton", &NewMenuButtonActions::SettingsButton)
        .op("MoreButton", &NewMenuButtonActions::MoreButton)
        .op("RightCloseButton", &NewMenuButtonActions::RightCloseButton)
        .op("MenuCloseButton", &NewMenuButtonActions::MenuCloseButton)
        .op("Game1Link", &NewMenuButtonActions::Game1Link)
        .op("Game2Link", &NewMenuButtonActions::Game2Link)
        .op("LvlSelNextArrow", &NewMenuButtonActions::LvlSelNextArrow)
        .op("LvlSelPrevArrow", &NewMenuButtonActions::LvlSelPrevArrow)
        .op("SteeringControls", &NewMenuButtonActions::SteeringControls)
        .op("ArrowControls", &NewMenuButtonActions::ArrowControls);
}

// Needs a level from 1 to 15, a range the paging loops keep to.
tv::Object& NewMenuButtonActions::card(int level) const {
    return *(this->*kCards[level - 1]);
}

// The screen opens with only the main buttons showing.
void NewMenuButtonActions::start() {
    closeAll();
}

bool NewMenuButtonActions::panelOpen() const {
    return Levels->activeSelf() || RightPopup->activeSelf();
}

void NewMenuButtonActions::restOn(int level) {
    for (int k = 1; k <= kCardCount; ++k) card(k).setActive(k >= level);
}

void NewMenuButtonActions::closeAll() {
    queuedPages_ = 0;
    LvlSelArrows->setActive(false);
    Levels->setActive(false);
    MoreCanvasObj->setActive(false);
    SettingsCanvasObj->setActive(false);
    RightPopup->setActive(false);
}

// The strip view, the settings view and the more-games view exclude each
// other. Hiding the strip leaves it where it was paged to.
void NewMenuButtonActions::MenuPlay() {
    RightPopup->setActive(false);
    MoreCanvasObj->setActive(false);
    SettingsCanvasObj->setActive(false);
    LvlSelArrows->setActive(true);
    Levels->setActive(true);
}

void NewMenuButtonActions::SettingsButton() {
    queuedPages_ = 0;
    RightPopup->setActive(true);
    Levels->setActive(false);
    MoreCanvasObj->setActive(false);
    LvlSelArrows->setActive(false);
    SettingsCanvasObj->setActive(true);
}

void NewMenuButtonActions::MoreButton() {
    queuedPages_ = 0;
    RightPopup->setActive(true);
    Levels->setActive(false);
    SettingsCanvasObj->setActive(false);
    LvlSelArrows->setActive(false);
    MoreCanvasObj->setActive(true);
}

void NewMenuButtonActions::RightCloseButton() {
    closeAll();
}

// Only the quit page's own buttons close it again.
void NewMenuButtonActions::MenuCloseButton() {
    QuitPopup->setActive(true);
}

void NewMenuButtonActions::Game1Link() {
    openLink(Game1Url);
}

void NewMenuButtonActions::Game2Link() {
    openLink(Game2Url);
}

void NewMenuButtonActions::openLink(const std::string& url) {
    // The opener refuses anything but a web address, with a log line.
    urlOpener().open(url);
}

void NewMenuButtonActions::slideStrip(float x) {
    slideEnds_ = time() + kSlideDelay + kSlideTime;
    tweens()
        .move(Levels, {x, 0, 0}, tv::Axis::X)
        .local()
        .duration(kSlideTime)
        .delay(kSlideDelay)
        .ease("easeOutBack")
        .start();
}

bool NewMenuButtonActions::queueIfSliding(int pages) {
    if (!sliding()) return false;
    queuedPages_ = std::clamp(queuedPages_ + pages, -kLastStop, kLastStop);
    return true;
}

// Once the strip rests, the next page a tap asked for while it slid.
void NewMenuButtonActions::update() {
    if (queuedPages_ == 0 || sliding()) return;
    float x = Levels->localPosition().x;
    bool resting = false;
    for (int stop = 0; stop <= kLastStop; ++stop) resting = resting || x == stopX(stop);
    if (!resting) return;  // the tween's last step is still to come
    int page = queuedPages_ > 0 ? 1 : -1;
    queuedPages_ -= page;
    if (page > 0)
        LvlSelNextArrow();
    else
        LvlSelPrevArrow();
    if (!sliding()) queuedPages_ = 0;  // at the end of the strip: nothing more to page
}

// Paging acts only on a strip resting exactly on a stop; a tap while it
// slides waits for it to rest. Cards left behind are hidden; the last card
// never is.
void NewMenuButtonActions::LvlSelNextArrow() {
    if (queueIfSliding(1)) return;
    float x = Levels->localPosition().x;
    log().write("x=" + logNumber(x));
    for (int stop = 0; stop < kLastStop; ++stop) {
        if (x != stopX(stop)) continue;
        for (int level = 1; level <= stop + 1; ++level) card(level).setActive(false);
        slideStrip(stopX(stop + 1));
        return;
    }
}

void NewMenuButtonActions::LvlSelPrevArrow() {
    if (queueIfSliding(-1)) return;
    float x = Levels->localPosition().x;
    for (int stop = 1; stop <= kLastStop; ++stop) {
        if (x != stopX(stop)) continue;
        for (int level = 1; level <= stop; ++level) card(level).setActive(true);
        slideStrip(stopX(stop - 1));
        return;
    }
}

void NewMenuButtonActions::SteeringControls() {
    store().setInt(keys::Controll, 1);
    RightPopup->setActive(false);
    SettingsCanvasObj->setActive(false);
}

void NewMenuButtonActions::ArrowControls() {
    // Stores 0 rather than removing the key, since ControlSchemeView reads an absent key as
    // steering.
    store().setInt(keys::Controll, 0);
    RightPopup->setActive(false);
    SettingsCanvasObj->setActive(false);
}
