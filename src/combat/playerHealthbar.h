// The health bar: fills the player's health to full when the gameplay scene
// starts, shows it as the fill of a bar each frame, and fails the level the
// moment it is used up. Enemy bullets lower the class-wide Health.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

class playerHealthbar : public tv::Component {
  public:
    static void describe(tv::Schema<playerHealthbar>& s);

    void start() override;
    void update() override;

    tv::Ref<tv::Image> HealthBar;
    int MaxHealth = 500;
    static float Health;  // current health, for the whole run
};
