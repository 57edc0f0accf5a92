#include "combat/KillCountFinish.h"

#include "combat/LevelEnds.h"
#include "platform/Engine.h"
#include "platform/Reflection.h"

void KillCountFinish::describe(tv::Schema<KillCountFinish>& s) {
    s.op("LevelComplete", &KillCountFinish::LevelComplete);
}

void KillCountFinish::schedule(tv::Engine& engine, float delay) {
    tv::Object& holder = engine.createObject(kObjectName);
    holder.add<KillCountFinish>()->invoke("LevelComplete", delay);
}

void KillCountFinish::LevelComplete() {
    completeLevelThroughLoading(*this);
}
