// The mock player's missile behind the menu. Coming to life it moves the hit
// effect to itself and straight back home in the same step, so the menu
// shows no hit effect.
#pragma once

#include "platform/core/Component.h"

class Menumissilecollision : public tv::Component {
  public:
    static void describe(tv::Schema<Menumissilecollision>& s);

    void start() override;
    void ResetMeshFire();
};
