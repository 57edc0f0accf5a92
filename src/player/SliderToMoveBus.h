// Sets the height of a bus from an on-screen slider.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

class SliderToMoveBus : public tv::Component {
  public:
    static void describe(tv::Schema<SliderToMoveBus>& s);

    tv::Ref<tv::Slider> bg;
    tv::ObjectRef Bus;

    // Bound to the slider's value change.
    void Slider();
};
