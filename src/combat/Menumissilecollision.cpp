/*
 * Sends the shared hit effect to the missile and home again within start.
 */
#include "combat/Menumissilecollision.h"

#include "combat/HitEffect.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

void Menumissilecollision::describe(tv::Schema<Menumissilecollision>& s) {
    s.op("ResetMeshFire", &Menumissilecollision::ResetMeshFire);
}

void Menumissilecollision::start() {
    HitEffect::showAt(*this, object().position());
    // Called directly rather than through invoke, so no move home is left pending.
    ResetMeshFire();
}

void Menumissilecollision::ResetMeshFire() {
    log().write("Called in missile");
    HitEffect::hide(*this);
}
