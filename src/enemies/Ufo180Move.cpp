/*
 * Moves a craft between two end points by lending this component's fields to the shared trip
 * functions. startShuttle must run first, since runShuttle divides by the path length that it
 * measures.
 */
#include "enemies/Ufo180Move.h"

#include "enemies/ShuttleTrip.h"

namespace {
constexpr ShuttleHeadings kHeadings{.afterAToB = 0, .afterBToA = 180};
}

void Ufo180Move::describe(tv::Schema<Ufo180Move>& s) {
    s.field("speed", &Ufo180Move::speed)
        .field("Ship", &Ufo180Move::Ship)
        .field("pointA", &Ufo180Move::pointA)
        .field("pointB", &Ufo180Move::pointB)
        .field("reverseMove", &Ufo180Move::reverseMove);
}

void Ufo180Move::start() {
    startShuttle(fields());
}

void Ufo180Move::update() {
    runShuttle(fields(), kHeadings);
}

ShuttleFields Ufo180Move::fields() {
    return {*this, speed, Ship, pointA, pointB, reverseMove, startTime, journeyLength, firstFrame};
}
