/*
 * Answers a strike on scenery with sound and fire, leaving the move home to the controller.
 */
#include "combat/MissileCollision.h"

#include "combat/ContactTag.h"
#include "combat/HitEffect.h"
#include "platform/content/Schema.h"
#include "platform/sound/Audio.h"
#include "player/TorvaneVehicleControlsSwitch.h"
#include "state/SoundNames.h"

void MissileCollision::describe(tv::Schema<MissileCollision>&) {}

void MissileCollision::onCollisionEnter(const tv::Collision& hit) {
    if (tagOf(hit) != "Untagged") return;
    audio().play(sounds::Explosion);
    HitEffect::showAt(*this, object().position());
    // Comes after showAt, which throws if the effect object is missing, so no reset is then
    // requested.
    TorvaneVehicleControlsSwitch::Instance->CallFireReset();
}
