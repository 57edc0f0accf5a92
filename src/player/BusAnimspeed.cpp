/*
 * Registers no fields; start() fills `anim` through setClipSpeeds.
 */
#include "player/BusAnimspeed.h"

#include "platform/content/Schema.h"
#include "player/ClipSpeed.h"

void BusAnimspeed::describe(tv::Schema<BusAnimspeed>&) {}

void BusAnimspeed::start() {
    setClipSpeeds(*this, anim, animSpeed, "BusOut", "BusIn");
}
