/*
 * Both moves of the effect happen inside start, because ResetMeshFire is called directly there
 * instead of being booked with a delay.
 */
#include "combat/Menumissilecollision.h"

#include "combat/HitEffect.h"
#include "platform/Log.h"
#include "platform/Reflection.h"

void Menumissilecollision::describe(tv::Schema<Menumissilecollision>& s) {
    s.op("ResetMeshFire", &Menumissilecollision::ResetMeshFire);
}

void Menumissilecollision::start() {
    HitEffect::showAt(*this, object().position());
    ResetMeshFire();
}

void Menumissilecollision::ResetMeshFire() {
    log().write("Called in missile");
    HitEffect::hide(*this);
}
