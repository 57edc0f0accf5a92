/*
 * Spins in update and bobs through two methods that each book the other by name: up at 0.2 s, down
 * at 0.7, up again at 1.2.
 */
#include "player/RotateSpaceship.h"

#include "platform/content/Schema.h"
#include "platform/ui/Tween.h"

void RotateSpaceship::describe(tv::Schema<RotateSpaceship>& s) {
    s.field("speed", &RotateSpaceship::speed);
    s.op("UpSpaceship", &RotateSpaceship::UpSpaceship)
        .op("downSpaceship", &RotateSpaceship::downSpaceship);
}

void RotateSpaceship::start() {
    invoke("UpSpaceship", kFirstBob);
}

// Per frame, not per second: the spin follows the frame rate.
void RotateSpaceship::update() {
    object().rotate({0, speed, 0});
}

void RotateSpaceship::UpSpaceship() {
    // Axis::Y limits the move to height, so the zeros for x and z are not used.
    tweens()
        .move(object().ref(), {0, kHighY, 0}, tv::Axis::Y)
        .delay(kBobDelay)
        .ease("linear")
        .start();
    invoke("downSpaceship", kBobEvery);
}

void RotateSpaceship::downSpaceship() {
    tweens()
        .move(object().ref(), {0, kLowY, 0}, tv::Axis::Y)
        .delay(kBobDelay)
        .ease("linear")
        .start();
    invoke("UpSpaceship", kBobEvery);
}
