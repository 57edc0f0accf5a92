/*
 * Refreshes the slider on a timer that renews itself: start books the first copy and each copy
 * books the next, so this code leaves the slider alone for the first second.
 */
#include "combat/CheckSliderValue.h"

#include "platform/content/Schema.h"
#include "platform/store/Store.h"
#include "state/Keys.h"

void CheckSliderValue::describe(tv::Schema<CheckSliderValue>& s) {
    s.field("PlayerHealthSlider", &CheckSliderValue::PlayerHealthSlider)
        .op("CheckPlayerHealth", &CheckSliderValue::CheckPlayerHealth);
}

void CheckSliderValue::start() {
    invoke("CheckPlayerHealth", kInterval);
}

void CheckSliderValue::CheckPlayerHealth() {
    PlayerHealthSlider->setValue(
        static_cast<float>(store().getInt(keys::EnemyBulletHitPlayerHealth)));
    invoke("CheckPlayerHealth", kInterval);
}
