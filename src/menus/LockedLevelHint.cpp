#include "menus/LockedLevelHint.h"

#include <string>

#include "platform/content/Schema.h"
#include "platform/core/Object.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Ui.h"

void LockedLevelHint::describe(tv::Schema<LockedLevelHint>& s) {
    s.field("message", &LockedLevelHint::message).op("Tapped", &LockedLevelHint::Tapped);
}

void LockedLevelHint::start() {
    message->setActive(false);
}

void LockedLevelHint::update() {
    if (message->activeSelf() && time() >= hideAt_) message->setActive(false);
}

void LockedLevelHint::Tapped(int level) {
    message->require<tv::Text>().text = "complete level " + std::to_string(level - 1) + " first";
    message->setActive(true);
    hideAt_ = time() + kShowSeconds;

    // Knocked sideways, it springs back to where it rests; a tap during a
    // shake starts again from the same resting place.
    tv::ObjectRef button = find("Level" + std::to_string(level));
    tv::Vec3 rest = rest_.try_emplace(level, button->localPosition()).first->second;
    button->setLocalPosition(rest + tv::Vec3(kShakeOffset, 0, 0));
    tweens().move(button, rest, tv::Axis::X).local().duration(0.6f).ease("easeOutElastic").start();
}
