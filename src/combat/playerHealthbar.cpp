/*
 * Health is shared by the whole class, so start() refills it before update() draws it and tests it
 * for failure.
 */
#include "combat/playerHealthbar.h"

#include "state/LevelFail.h"

#include "platform/content/Schema.h"
#include "state/SceneNames.h"

float playerHealthbar::Health = 0;

void playerHealthbar::describe(tv::Schema<playerHealthbar>& s) {
    s.field("HealthBar", &playerHealthbar::HealthBar)
        .field("MaxHealth", &playerHealthbar::MaxHealth);
    s.classWide(&playerHealthbar::Health, 0.f);
}

void playerHealthbar::start() {
    Health = static_cast<float>(MaxHealth);
}

void playerHealthbar::update() {
    // MaxHealth is the divisor and must be above zero; 125 health of 500 fills the bar to 0.25.
    HealthBar->fillAmount = Health / static_cast<float>(MaxHealth);
    if (Health <= 0) {
        LevelFail::Reason = LevelFail::kOutOfHealth;
        loadScene(scenes::Fail);
    }
}
