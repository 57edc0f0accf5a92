#include "combat/CarCollidedCheck.h"

#include "combat/HitEffect.h"
#include "combat/LevelEnds.h"
#include "platform/content/Schema.h"
#include "platform/sound/Audio.h"
#include "platform/store/Store.h"
#include "state/Keys.h"
#include "state/LevelFail.h"
#include "state/SoundNames.h"

void CarCollidedCheck::describe(tv::Schema<CarCollidedCheck>& s) {
    s.op("LevelComplete", &CarCollidedCheck::LevelComplete)
        .op("HideHitEffect", &CarCollidedCheck::HideHitEffect)
        .op("LevelFail", &CarCollidedCheck::LevelFail);
}

void CarCollidedCheck::onCollisionEnter(const tv::Collision& hit) {
    tv::Object& other = hit.other.get();
    if (other.compareTag("enemy")) {
        // Held by the engine and by deferred calls, which go on while the
        // bus is folded away: the wreck goes even if the bus does first.
        destroy(hit.other, kRemovalDelay);
        invoke("HideHitEffect", kRemovalDelay);
        int left = store().getInt(keys::PlayerHealth);
        if (left == 1)
            invoke("LevelComplete", kCompletionDelay);
        else
            store().setInt(keys::PlayerHealth, left - 1);
        other.setTag("Untagged");  // a rammed enemy counts once
        audio().play(sounds::Explosion);
        HitEffect::showAt(*this, other.position());
    }
    if (other.compareTag("water")) invoke("LevelFail", kFailDelay);
}

void CarCollidedCheck::HideHitEffect() {
    HitEffect::hide(*this);
}

void CarCollidedCheck::LevelComplete() {
    completeLevelThroughLoading(*this);
}

void CarCollidedCheck::LevelFail() {
    ::LevelFail::Reason = ::LevelFail::kIntoWater;
    failLevelThroughLoading(*this);
}
