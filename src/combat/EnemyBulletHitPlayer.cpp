#include "combat/EnemyBulletHitPlayer.h"

#include "combat/ContactTag.h"
#include "combat/DamageEdge.h"
#include "combat/playerHealthbar.h"
#include "platform/content/Schema.h"
#include "platform/sound/Audio.h"
#include "platform/ui/Haptics.h"
#include "state/SoundNames.h"

void EnemyBulletHitPlayer::describe(tv::Schema<EnemyBulletHitPlayer>&) {}

void EnemyBulletHitPlayer::onCollisionEnter(const tv::Collision& hit) {
    const std::string& tag = tagOf(hit);
    if (tag != "PlayerRobot" && tag != "Player") return;
    if (lastHit_ == time()) return;  // the same touch, on a second collider
    lastHit_ = time();
    playerHealthbar::Health -= 1;
    // The shot came along the bullet's own way: the player moved little.
    DamageEdge::hitBy(*this, -hit.relativeVelocity);
    audio().play(sounds::Hit);
    haptics().pulse(0.05f);  // a hit taken is felt
}
