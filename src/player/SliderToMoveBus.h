// Sets the height of a bus from an on-screen slider.
#pragma once

#include "platform/Component.h"
#include "platform/Ui.h"

class SliderToMoveBus : public tv::Component {
  public:
    static void describe(tv::Schema<SliderToMoveBus>& s);

    tv::Ref<tv::Slider> bg;
    tv::ObjectRef Bus;

    // Bound to the slider's value change.
    void Slider();
};
