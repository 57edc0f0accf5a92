/*
 * Each frame passes its two speeds to flyByStick, which reads the stick and moves the object.
 */
#include "player/MoveAiroplane.h"

#include "platform/content/Schema.h"
#include "player/StickFlight.h"

void MoveAiroplane::describe(tv::Schema<MoveAiroplane>& s) {
    s.field("speed", &MoveAiroplane::speed).field("rotationSpeed", &MoveAiroplane::rotationSpeed);
}

void MoveAiroplane::update() {
    flyByStick(*this, speed, rotationSpeed);
}
