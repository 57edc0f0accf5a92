#include "combat/CarCollidedCheck.h"

#include "combat/HitEffect.h"
#include "combat/LevelEnds.h"
#include "platform/Reflection.h"
#include "platform/Store.h"
#include "state/Keys.h"

void CarCollidedCheck::describe(tv::Schema<CarCollidedCheck>& s) {
    s.op("LevelComplete", &CarCollidedCheck::LevelComplete)
        .op("LevelFail", &CarCollidedCheck::LevelFail);
}

void CarCollidedCheck::onCollisionEnter(const tv::Collision& hit) {
    tv::Object& other = hit.other.get();
    if (other.compareTag("enemy")) {
        startRoutine(DestroyVehicles(hit.other, kRemovalDelay));
        int left = store().getInt(keys::PlayerHealth);
        if (left == 1)
            invoke("LevelComplete", kCompletionDelay);
        else
            store().setInt(keys::PlayerHealth, left - 1);
        other.setTag("Untagged");  // a rammed enemy counts once
        HitEffect::showAt(*this, other.position());
    }
    if (other.compareTag("water")) invoke("LevelFail", kFailDelay);
}

tv::Routine CarCollidedCheck::DestroyVehicles(tv::ObjectRef Vehicle, float delayTime) {
    co_await tv::wait(delayTime);
    HitEffect::hide(*this);
    destroy(Vehicle);
}

void CarCollidedCheck::LevelComplete() {
    completeLevelThroughLoading(*this);
}

void CarCollidedCheck::LevelFail() {
    failLevelThroughLoading(*this);
}
