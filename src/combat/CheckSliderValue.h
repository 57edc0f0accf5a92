// A simple health display: copies the stored "EnemyBulletHitPlayerHealth"
// onto a slider once a second, for the life of the scene.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

class CheckSliderValue : public tv::Component {
  public:
    static void describe(tv::Schema<CheckSliderValue>& s);

    void start() override;
    void CheckPlayerHealth();

    tv::Ref<tv::Slider> PlayerHealthSlider;

    static constexpr float kInterval = 1.0f;
};
