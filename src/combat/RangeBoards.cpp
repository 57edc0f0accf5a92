/*
 * Hides the boards at start if the guard is active in the hierarchy, then polls the guard each
 * frame and raises them once it is gone or switched off. The raised_ flag begins true and only
 * start() clears it, so a range without a guard at start never raises anything.
 */
#include "combat/RangeBoards.h"

#include "platform/content/Schema.h"
#include "platform/core/Object.h"
#include "platform/sound/Audio.h"
#include "platform/ui/Tween.h"
#include "state/SoundNames.h"

void RangeBoards::describe(tv::Schema<RangeBoards>& s) {
    s.field("Guard", &RangeBoards::Guard)
        .field("Boards", &RangeBoards::Boards)
        .field("RiseTime", &RangeBoards::RiseTime);
}

// The level layout has already switched off what this level does not have,
// the guard and the boards alike.
bool RangeBoards::guardStands() const {
    const tv::Object* guard = Guard.tryGet();
    return guard && guard->activeInHierarchy();
}

void RangeBoards::start() {
    if (!guardStands()) return;
    raised_ = false;
    for (const tv::ObjectRef& b : Boards)
        if (tv::Object* board = b.tryGet(); board && board->activeSelf()) {
            board->setActive(false);
            hidden_.push_back(b);
        }
}

void RangeBoards::update() {
    if (!raised_ && !guardStands()) raise();
}

void RangeBoards::raise() {
    raised_ = true;
    bool any = false;
    for (const tv::ObjectRef& b : hidden_) {
        tv::Object* board = b.tryGet();
        // A board destroyed while it lay hidden is skipped, and does not count towards the sound.
        if (!board) continue;
        board->setActive(true);
        tweens()
            .scaleFrom(b, {1, 0.05f, 1}, tv::Axis::Y)
            .duration(RiseTime)
            .ease("easeOutBack")
            .start();
        any = true;
    }
    hidden_.clear();
    // One sound serves the whole set, however many boards rise.
    if (any) audio().play(sounds::Whoosh);
}
