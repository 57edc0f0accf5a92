/*
 * The ring stays in place during its removal delay, so another \"Player\" entry in that time logs
 * and plays the sound again.
 */
#include "combat/RingCollection.h"

#include "combat/ContactTag.h"
#include "platform/Log.h"
#include "platform/Reflection.h"
#include "platform/Audio.h"

void RingCollection::describe(tv::Schema<RingCollection>&) {}

void RingCollection::onTriggerEnter(const tv::TriggerHit& hit) {
    if (tagOf(hit) != "Player") return;
    log().write("RingsHit....");
    audio().play("ring");
    destroy(object().ref(), kRemovalDelay);
}
