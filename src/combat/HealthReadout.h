// The health beside its bar: the points left as a number, and a warning
// when they run low. Below `LowShare` of full health the bar turns from
// `Healthy` to `Low`, the warning (a "LOW HEALTH" sign) blinks, and the
// "lowhealth" beep sounds every `BeepEvery` seconds, so a player hears it
// while looking elsewhere.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

class HealthReadout : public tv::Component {
  public:
    static void describe(tv::Schema<HealthReadout>& s);
    void update() override;

    tv::Ref<tv::Image> Bar;   // the health bar
    tv::Ref<tv::Text> Value;  // the points, as a number
    tv::ObjectRef Warning;    // shown, blinking, while health is low
    float Full = 500;         // full health
    float LowShare = 0.3f;
    float BlinkEvery = 0.5f;  // seconds per half blink
    float BeepEvery = 1.2f;
    tv::Vec4 Healthy{0.2f, 0.9f, 0.3f, 1};
    tv::Vec4 Low{1.0f, 0.2f, 0.1f, 1};

    bool low() const { return low_; }

  private:
    bool low_ = false;
    float lowFor_ = 0;  // seconds since health ran low
    float nextBeep_ = 0;
};
