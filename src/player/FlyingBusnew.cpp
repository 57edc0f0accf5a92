/*
 * Passes its two registered rates to flyByStick on each update and keeps no flight state itself.
 */
#include "player/FlyingBusnew.h"

#include "platform/content/Schema.h"
#include "player/StickFlight.h"

void FlyingBusnew::describe(tv::Schema<FlyingBusnew>& s) {
    s.field("speed", &FlyingBusnew::speed).field("rotationSpeed", &FlyingBusnew::rotationSpeed);
}

void FlyingBusnew::update() {
    flyByStick(*this, speed, rotationSpeed);
}
