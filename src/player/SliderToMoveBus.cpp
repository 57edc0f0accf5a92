/*
 * Copies the slider's value into the bus's local height, setting its local x and z to zero.
 */
#include "player/SliderToMoveBus.h"

#include "platform/content/Schema.h"

void SliderToMoveBus::describe(tv::Schema<SliderToMoveBus>& s) {
    s.field("bg", &SliderToMoveBus::bg).field("Bus", &SliderToMoveBus::Bus);
    s.op("Slider", &SliderToMoveBus::Slider);
}

void SliderToMoveBus::Slider() {
    Bus->setLocalPosition({0, bg->value, 0});
}
