/*
 * Reads playerHealthbar::Health every frame and derives the number, bar colour, blinking sign and
 * beep from it. One clock, lowFor_, times both blink and beep and restarts each time health
 * becomes low.
 */
#include "combat/HealthReadout.h"

#include <cmath>
#include <string>

#include "combat/playerHealthbar.h"
#include "platform/content/Schema.h"
#include "platform/core/Object.h"
#include "platform/sound/Audio.h"
#include "state/SoundNames.h"

void HealthReadout::describe(tv::Schema<HealthReadout>& s) {
    s.field("Bar", &HealthReadout::Bar)
        .field("Value", &HealthReadout::Value)
        .field("Warning", &HealthReadout::Warning)
        .field("Full", &HealthReadout::Full)
        .field("LowShare", &HealthReadout::LowShare)
        .field("BlinkEvery", &HealthReadout::BlinkEvery)
        .field("BeepEvery", &HealthReadout::BeepEvery)
        .field("Healthy", &HealthReadout::Healthy)
        .field("Low", &HealthReadout::Low);
}

void HealthReadout::update() {
    float health = playerHealthbar::Health;
    // Rounded up, so 0.4 still shows 1 and 0 appears only when nothing is left.
    Value->text = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, health))));
    // With the defaults low means under 150; at zero health the warning goes off.
    bool low = health > 0 && health < LowShare * Full;
    if (low && !low_) {
        lowFor_ = 0;
        nextBeep_ = 0;
    }
    low_ = low;
    tv::Vec4 color = low ? Low : Healthy;
    // Only the colour changes; the bar keeps its own opacity.
    color.a = Bar->color.a;
    Bar->color = color;
    if (!low) {
        if (Warning->activeSelf()) Warning->setActive(false);
        return;
    }
    lowFor_ += deltaTime();
    bool lit = static_cast<int>(lowFor_ / BlinkEvery) % 2 == 0;
    if (Warning->activeSelf() != lit) Warning->setActive(lit);
    if (lowFor_ >= nextBeep_) {
        audio().play(sounds::LowHealth);
        // Stepped from the last due time, not from now, so late frames do not slow the beat.
        nextBeep_ += BeepEvery;
    }
}
