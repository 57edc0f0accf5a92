/*
 * Turns contacts into damage and destruction. The live tag of the other body decides: bullets
 * count down helath, while a missile or the robot goes straight to DestroyVehicle, which handles
 * the blast, the points and the effect's return.
 */
#include "combat/PlayerBulletHit.h"

#include "combat/ContactTag.h"
#include "combat/HitEffect.h"
#include "combat/ScoreFeedback.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "state/LevelTargetmanager.h"
#include "state/Levels.h"

void PlayerBulletHit::describe(tv::Schema<PlayerBulletHit>& s) {
    s.field("BlastVehicle", &PlayerBulletHit::BlastVehicle)
        .field("targetupdated", &PlayerBulletHit::targetupdated)
        .field("helath", &PlayerBulletHit::helath);
}

void PlayerBulletHit::onCollisionEnter(const tv::Collision& hit) {
    const std::string& tag = tagOf(hit);
    if (tag == "PlayerBullet") {
        log().write("Bullet Hit enemy...");
        // From 100, the hundredth bullet destroys; later ones find helath below zero and blow it
        // up again.
        helath -= 1;
        if (helath > 0) return;
        log().write("Bullet Hit  Health enemy...");
    } else if (tag == "Missile") {
        log().write("Missile Hit Enemy...");
    } else if (tag == "PlayerRobot") {
        log().write("Direct Playerhit");
    } else {
        return;
    }
    // Every destroying contact blows it up again; the points come only once.
    startRoutine(DestroyVehicle(object().ref(), kEffectDelay));
}

tv::Routine PlayerBulletHit::DestroyVehicle(tv::ObjectRef Vehicle, float delayTime) {
    // Removal waits 0.2 s, longer than the 0.1 s delay below, so the enemy is still there to send
    // the effect home.
    destroy(Vehicle, kRemovalDelay);
    tv::ObjectRef blast = instantiate(BlastVehicle, Vehicle->position(), Vehicle->rotation());
    // Contacts can repeat before the removal, so this flag keeps points and feedback to one award.
    if (!targetupdated) {
        LevelTargetmanager::TargetsFinished += kPointsPerEnemy;
        targetupdated = true;
        ScoreFeedback::enemyDestroyed(*this, Vehicle->position(), kPointsPerEnemy);
    }
    destroy(blast, kBlastLifetime);
    co_await tv::wait(delayTime);
    HitEffect::hide(*this);
}
