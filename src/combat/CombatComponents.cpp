// Every component of this folder, by class name.
#include "GameComponents.h"
#include "combat/AIRobotController.h"
#include "combat/BulletHit.h"
#include "combat/CarCollidedCheck.h"
#include "combat/ChargeAtPlayer.h"
#include "combat/CheckSliderValue.h"
#include "combat/DamageEdge.h"
#include "combat/EnemyBulletHitPlayer.h"
#include "combat/IntoWater.h"
#include "combat/HealthReadout.h"
#include "combat/KillCountFinish.h"
#include "combat/MenuEnemyaiBullethit.h"
#include "combat/MenuPlayerShoot.h"
#include "combat/Menumissilecollision.h"
#include "combat/MissileCollision.h"
#include "combat/NewRobotTocar.h"
#include "combat/PatrolPursuit.h"
#include "combat/PlayerBulletHit.h"
#include "combat/RangeBoards.h"
#include "combat/ResultRecorder.h"
#include "combat/RingCollection.h"
#include "combat/ScoreFeedback.h"
#include "combat/ShootAtPlayer.h"
#include "combat/ShootAtPlayerFlight.h"
#include "combat/SoundOnStart.h"
#include "combat/menuShootingAi.h"
#include "combat/playerHealthbar.h"
#include "platform/content/Schema.h"

// Ties each component class to the string it is looked up by. The strings repeat the class names
// exactly, odd capitals included (playerHealthbar, menuShootingAi), so data that uses a name must
// match it letter for letter. A new component of this folder needs its include above and a line
// here.
void registerCombatComponents(tv::Registry& registry) {
    registry.add<PlayerBulletHit>("PlayerBulletHit");
    registry.add<BulletHit>("BulletHit");
    registry.add<IntoWater>("IntoWater");
    // Also made at run time by KillCountFinish::schedule, which books its LevelComplete by name.
    registry.add<KillCountFinish>("KillCountFinish");
    registry.add<MissileCollision>("MissileCollision");
    registry.add<CarCollidedCheck>("CarCollidedCheck");
    registry.add<ShootAtPlayer>("ShootAtPlayer");
    registry.add<ShootAtPlayerFlight>("ShootAtPlayerFlight");
    registry.add<EnemyBulletHitPlayer>("EnemyBulletHitPlayer");
    // Holds the static Health that EnemyBulletHitPlayer lowers and HealthReadout reads.
    registry.add<playerHealthbar>("playerHealthbar");
    // Shows the stored health key, a different source from the playerHealthbar::Health behind
    // HealthReadout.
    registry.add<CheckSliderValue>("CheckSliderValue");
    registry.add<RingCollection>("RingCollection");
    registry.add<SoundOnStart>("SoundOnStart");
    registry.add<AIRobotController>("AIRobotController");
    // Works with AIRobotController: turning back needs one on its EnemyCar, whose isRoboCreated it
    // clears.
    registry.add<NewRobotTocar>("NewRobotTocar");
    registry.add<MenuPlayerShoot>("MenuPlayerShoot");
    registry.add<menuShootingAi>("menuShootingAi");
    registry.add<MenuEnemyaiBullethit>("MenuEnemyaiBullethit");
    registry.add<Menumissilecollision>("Menumissilecollision");
    registry.add<ScoreFeedback>("ScoreFeedback");
    // Enemy bullets find this through DamageEdge::hitBy; in a level without one the hit still
    // costs health.
    registry.add<DamageEdge>("DamageEdge");
    registry.add<ResultRecorder>("ResultRecorder");
    registry.add<HealthReadout>("HealthReadout");
    registry.add<ChargeAtPlayer>("ChargeAtPlayer");
    registry.add<PatrolPursuit>("PatrolPursuit");
    registry.add<RangeBoards>("RangeBoards");
}
