/*
 * Drops disabled, non-positive or NaN pulses, counts the rest and caps them for the device.
 */
#include "platform/ui/Haptics.h"

#include <algorithm>

namespace tv {

void Haptics::pulse(float seconds, float strength) {
    if (!enabled || !(seconds > 0) || !(strength > 0)) return;
    ++pulses_;
    if (device) device(std::min(seconds, 1.0f), std::min(strength, 1.0f));
}

}  // namespace tv
