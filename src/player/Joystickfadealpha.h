// Fades an on-screen image (the stick) toward fully visible or fully
// transparent, by the same fraction of the remaining difference each frame.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

class Joystickfadealpha : public tv::Component {
  public:
    static void describe(tv::Schema<Joystickfadealpha>& s);

    float FadeRate = 0;        // per second
    tv::Ref<tv::Image> image;  // the image on this object, taken at start

    void start() override;
    void update() override;

    void FadeIn();
    void FadeOut();

    static constexpr float kCloseEnough = 0.0001f;

  private:
    float targetAlpha = 0;
};
