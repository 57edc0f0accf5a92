/*
 * Plays the ring sound and schedules the ring's removal when something tagged Player enters its
 * trigger; other tags are ignored before anything is logged.
 */
#include "combat/RingCollection.h"

#include "combat/ContactTag.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/sound/Audio.h"
#include "state/SoundNames.h"

void RingCollection::describe(tv::Schema<RingCollection>&) {}

void RingCollection::onTriggerEnter(const tv::TriggerHit& hit) {
    if (tagOf(hit) != "Player") return;
    log().write("RingsHit....");
    audio().play(sounds::Ring);
    destroy(object().ref(), kRemovalDelay);
}
