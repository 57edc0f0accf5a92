/*
 * Runs a fixed timeline from start: the blast appears at 2 s, the enemy goes at 2.5 s and the
 * blast at 4 s.
 */
#include "combat/MenuEnemyaiBullethit.h"

#include "platform/content/Schema.h"

void MenuEnemyaiBullethit::describe(tv::Schema<MenuEnemyaiBullethit>& s) {
    s.field("BlastVehicle", &MenuEnemyaiBullethit::BlastVehicle)
        .field("helath", &MenuEnemyaiBullethit::helath)
        .op("DestroyVehicle", &MenuEnemyaiBullethit::DestroyVehicle);
}

void MenuEnemyaiBullethit::start() {
    invoke("DestroyVehicle", kLifetime);
}

void MenuEnemyaiBullethit::DestroyVehicle() {
    tv::ObjectRef blast = instantiate(BlastVehicle, object().position(), object().rotation());
    destroy(blast, kBlastLifetime);
    // The enemy stays half a second longer, so it vanishes behind its explosion.
    destroy(object().ref(), kRemovalDelay);
}
