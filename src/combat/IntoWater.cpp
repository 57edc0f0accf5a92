/*
 * Checks the active forms against the water box each frame until one is in. That form's name is
 * logged, the splash plays and the failure is booked; sinking then stops further checks, so there
 * is one splash and one failure.
 */
#include "combat/IntoWater.h"

#include "combat/LevelEnds.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/sound/Audio.h"
#include "state/LevelFail.h"
#include "state/SoundNames.h"
#include "state/VictoryBeat.h"

void IntoWater::describe(tv::Schema<IntoWater>& s) {
    s.field("Forms", &IntoWater::Forms)
        .field("Water", &IntoWater::Water)
        .field("Wade", &IntoWater::Wade);
    s.op("LevelFail", &IntoWater::LevelFail);
}

void IntoWater::update() {
    if (VictoryBeat::Won) return;  // a won level is not lost to the water
    if (sinking) return;
    const tv::Object& water = *Water;
    const tv::BoxCollider& box = water.require<tv::BoxCollider>();
    tv::Vec3 scale = water.lossyScale();
    // The collider's centre and size are local, so both are scaled to world units; rotation is
    // ignored.
    tv::Vec3 centre = water.position() + box.center * scale;
    tv::Vec3 half = box.size * scale * 0.5f;
    for (const tv::ObjectRef& form : Forms) {
        if (!form->activeInHierarchy()) continue;
        tv::Vec3 p = form->position();
        bool over = std::abs(p.x - centre.x) <= half.x && std::abs(p.z - centre.z) <= half.z;
        // No lower limit: with the surface at 0 and Wade 0.5, heights of 0.4 and -20 both count,
        // 0.6 does not.
        if (!over || p.y > centre.y + half.y + Wade) continue;
        sinking = true;
        log().write("into the water: " + form->name());
        splashIntoWater(*this);
        invoke("LevelFail", kFailDelay);
        return;
    }
}

// The leading :: is needed inside because this method hides the global LevelFail.
void IntoWater::LevelFail() {
    ::LevelFail::Reason = ::LevelFail::kIntoWater;
    failLevelThroughLoading(*this);
}
