/*
 * Gives setClipSpeeds both clip names and one shared speed, once at start.
 */
#include "player/UfoAnimSpeed.h"

#include "platform/content/Schema.h"
#include "player/ClipSpeed.h"

void UfoAnimSpeed::describe(tv::Schema<UfoAnimSpeed>&) {}

void UfoAnimSpeed::start() {
    setClipSpeeds(*this, anim, animSpeed, "UfoOut", "UfoIn");
}
