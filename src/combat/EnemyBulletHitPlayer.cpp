#include "combat/EnemyBulletHitPlayer.h"

#include "combat/ContactTag.h"
#include "combat/playerHealthbar.h"
#include "platform/Reflection.h"

void EnemyBulletHitPlayer::describe(tv::Schema<EnemyBulletHitPlayer>&) {}

void EnemyBulletHitPlayer::onCollisionEnter(const tv::Collision& hit) {
    if (tagOf(hit) == "PlayerRobot") playerHealthbar::Health -= 1;
}
