/*
 * Delays the level's completion on an object made for that purpose.
 */
#include "combat/KillCountFinish.h"

#include "combat/LevelEnds.h"
#include "platform/content/Schema.h"

void KillCountFinish::describe(tv::Schema<KillCountFinish>& s) {
    s.op("LevelComplete", &KillCountFinish::LevelComplete);
}

void KillCountFinish::schedule(const tv::Component& from, float delay) {
    tv::Object& holder = from.createObject(kObjectName);
    // Invoked on the new component, not on `from`; the name must match the op in describe.
    holder.add<KillCountFinish>()->invoke("LevelComplete", delay);
}

void KillCountFinish::LevelComplete() {
    completeLevelThroughLoading(*this);
}
