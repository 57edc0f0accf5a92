// The player's guns and missile: which form fires, how many bullets a held
// fire button makes, how far a shot reaches, the missile reload and the
// hit-effect reset.
#include "PlayerLevel.h"
#include "platform/physics/RigidBody.h"
#include "player/AimAssist.h"

namespace {

using tv::Vec3;

// The pointers are good only while the objects live. A test that runs on past a shot's lifetime
// must keep ObjectRefs instead, as Reach does.
std::vector<tv::Object*> shots(PlayerLevel& level, const char* tag) {
    return level.f.engine.findAllWithTag(tag);
}

// One row of the muzzle test. Without `entering` the form fires settled; with it, the shots come
// in the middle of the sequence into that form.
struct FiringForm {
    const char* name;
    Form settledIn;
    std::optional<Form> entering;  // pressed just before firing
    const char* muzzle1;
    const char* muzzle2;
    const char* launcher;
};

class FiresFrom : public ::testing::TestWithParam<FiringForm> {};

// The form flag picks the muzzles: during a sequence they are already the
// entering form's, hidden as it is.
TEST_P(FiresFrom, TheCurrentFormsMuzzles) {
    const FiringForm& c = GetParam();
    PlayerLevel level;
    level.load();
    level.settleIn(c.settledIn);
    if (c.entering) {
        level.press(partsOf(*c.entering).button);
        // Twelve frames are 0.2 s at 60 frames a second, well inside even the 1.0 s sequence into
        // the robot.
        level.f.frames(12);
    }
    // Both weapons fire and are checked with no frame in between, so the shots are still at the
    // points where they were made.
    level.press("ShootBtn");
    level.press("Missilebtn");

    auto bullets = shots(level, "PlayerBullet");
    // An ASSERT, because the loop below indexes two bullets. Their order matters as well: the
    // first must come from muzzle1.
    ASSERT_EQ(bullets.size(), 2u);
    const char* muzzles[] = {c.muzzle1, c.muzzle2};
    for (int i = 0; i < 2; ++i) {
        tv::Object& muzzle = level.f.obj(muzzles[i]);
        EXPECT_LT(glm::distance(bullets[i]->position(), muzzle.position()), 1e-4f) << muzzles[i];
        Vec3 v = bullets[i]->require<tv::RigidBody>().velocity();
        // Bullets fly against the muzzle's forward axis: with forward at (0, 0, 1) the velocity is
        // (0, 0, -100). The missile below flies along its launcher's axis, so the two signs must
        // not be made alike.
        EXPECT_LT(glm::distance(v, muzzle.forward() * -100.0f), 1e-3f) << "out of the back";
    }
    auto missiles = shots(level, "Missile");
    ASSERT_EQ(missiles.size(), 1u);
    tv::Object& launcher = level.f.obj(c.launcher);
    EXPECT_LT(glm::distance(missiles[0]->position(), launcher.position()), 1e-4f);
    Vec3 v = missiles[0]->require<tv::RigidBody>().velocity();
    EXPECT_LT(glm::distance(v, launcher.forward() * 100.0f), 1e-3f) << "out of the front";
    EXPECT_TRUE(level.f.engineErrors().empty());
}

// The entering rows expect the same paths as the settled rows of the form being entered, not of
// the one being left.
INSTANTIATE_TEST_SUITE_P(
    Forms, FiresFrom,
    ::testing::Values(
        FiringForm{"Robot", Form::Robot, std::nullopt, "/WalkingRobot/Gun1", "/WalkingRobot/Gun2",
                   "/WalkingRobot/Launcher"},
        FiringForm{"Bus", Form::Bus, std::nullopt, "/Bus/Gun1", "/Bus/Gun2", "/Bus/Launcher"},
        FiringForm{"Flight", Form::Flight, std::nullopt, "/Sky/Aircroftcontroller/Gun1",
                   "/Sky/Aircroftcontroller/Gun2", "/Sky/Aircroftcontroller/Launcher"},
        FiringForm{"EnteringBus", Form::Robot, Form::Bus, "/Bus/Gun1", "/Bus/Gun2",
                   "/Bus/Launcher"},
        FiringForm{"EnteringFlightFromBus", Form::Bus, Form::Flight, "/Sky/Aircroftcontroller/Gun1",
                   "/Sky/Aircroftcontroller/Gun2", "/Sky/Aircroftcontroller/Launcher"},
        FiringForm{"EnteringRobot", Form::Flight, Form::Robot, "/WalkingRobot/Gun1",
                   "/WalkingRobot/Gun2", "/WalkingRobot/Launcher"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two bullets a frame while fire is held, through a transformation too.
TEST(Guns, TwoBulletsEachFrameWhileHeld) {
    // Ten frames give 20 bullets and five more give 30. The whole test spans 20 frames, a third of
    // a second, so no bullet reaches the end of its 2 s life and lowers the count.
    PlayerLevel level;
    level.load();
    level.press("shooton");
    level.f.frames(10);
    EXPECT_EQ(shots(level, "PlayerBullet").size(), 20u);
    // Fire is not pressed again after this: the hold itself must carry over into the sequence.
    level.press("BusBtn");
    level.f.frames(5);
    EXPECT_EQ(shots(level, "PlayerBullet").size(), 30u);
    level.press("Shootoff");
    level.f.frames(5);
    EXPECT_EQ(shots(level, "PlayerBullet").size(), 30u);
}

struct Shot {
    const char* op;
    const char* tag;
};

class Reach : public ::testing::TestWithParam<Shot> {};

// 100 units a second for 2 s: never more than 200 units from the muzzle.
TEST_P(Reach, TwoHundredUnits) {
    PlayerLevel level;
    level.load();
    level.press(GetParam().op);
    auto fired = shots(level, GetParam().tag);
    ASSERT_FALSE(fired.empty());
    // The shots are destroyed before the test ends, so they are tracked through references that
    // can tell whether the object is still alive. The start points are copied before the first
    // frame moves anything.
    std::vector<tv::ObjectRef> refs;
    std::vector<Vec3> from;
    for (tv::Object* o : fired) {
        refs.push_back(o->ref());
        from.push_back(o->position());
    }
    double t0 = level.f.engine.time();
    float farthest = 0;
    // Stops short of the 2 s lifetime because the body dereferences every shot. At 100 units a
    // second, 1.95 s gives about 195 units, which clears the 190 asked for below.
    while (level.f.engine.time() < t0 + 1.95) {
        level.f.frame();
        for (size_t i = 0; i < refs.size(); ++i)
            farthest = std::max(farthest, glm::distance(refs[i]->position(), from[i]));
    }
    EXPECT_GT(farthest, 190.0f);
    level.runUntil(t0, 2.0);
    // One more frame, so that a shot whose time runs out exactly at 2.0 s has been removed before
    // the check.
    level.f.frame();
    for (auto& r : refs) EXPECT_FALSE(r.alive()) << "gone after its lifetime";
    EXPECT_LE(farthest, 200.0f + 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Shots, Reach,
                         ::testing::Values(Shot{"ShootBtn", "PlayerBullet"},
                                           Shot{"Missilebtn", "Missile"}),
                         [](const auto& info) { return std::string(info.param.op); });

TEST(Missile, ReloadSwapsTheButtonForFiveSeconds) {
    PlayerLevel level;
    level.load();
    double t0 = level.f.engine.time();
    level.press("Missilebtn");
    EXPECT_FALSE(level.shown("/Panels/misiileBtn"));
    EXPECT_TRUE(level.shown("/Panels/missiledummy"));
    // Just over a frame before the 5 s are up, so a reload that ends early is caught as well as
    // one that ends late.
    level.runUntil(t0, 4.98);
    EXPECT_FALSE(level.shown("/Panels/misiileBtn"));
    level.runUntil(t0, 5.0);
    EXPECT_TRUE(level.shown("/Panels/misiileBtn"));
    EXPECT_FALSE(level.shown("/Panels/missiledummy"));
}

// Each missile hit schedules its own reset 1.5 s later; none is cancelled.
TEST(HitEffect, GoesBackToTheOrigin) {
    // The first call at 0 s is due at 1.5 s and the second, made at 1.0 s, at 2.5 s. If the second
    // call replaced the first, the effect would still be at (7, 7, 7) at 1.5 s.
    PlayerLevel level;
    level.load();
    tv::Object& fire = level.f.obj("/MeshFireCarHit");
    double t0 = level.f.engine.time();
    fire.setPosition({5, 5, 5});
    level.press("CallFireReset");
    level.runUntil(t0, 1.0);
    fire.setPosition({7, 7, 7});
    level.press("CallFireReset");
    level.runUntil(t0, 1.48);
    EXPECT_EQ(fire.position(), Vec3(7, 7, 7));
    level.runUntil(t0, 1.5);
    EXPECT_EQ(fire.position(), Vec3(0, 0, 0));  // 0.5 s after the second hit moved it
    EXPECT_EQ(level.f.log().count("Called in missile"), 1);
    level.runUntil(t0, 2.5);
    // The effect is already at the origin by now, so the second reset shows only as a second log
    // line.
    EXPECT_EQ(level.f.log().count("Called in missile"), 2);
    EXPECT_TRUE(level.f.engineErrors().empty());
}

TEST(HitEffect, HiddenEffectOnlyLogs) {
    PlayerLevel level;
    level.load();
    tv::Object& fire = level.f.obj("/MeshFireCarHit");
    fire.setPosition({5, 5, 5});
    // An inactive object is not found by the reset's look-up, so the effect keeps its position and
    // the engine records one error.
    fire.setActive(false);
    TorvaneVehicleControlsSwitch::Instance->CallFireReset();
    // Runs just past the 1.5 s delay, so the reset has had its turn before the checks.
    level.f.runSeconds(1.6f);
    EXPECT_EQ(level.f.log().count("Called in missile"), 1);
    EXPECT_EQ(fire.position(), Vec3(5, 5, 5));
    EXPECT_EQ(level.f.engineErrors().size(), 1u);  // the failed look-up, and nothing worse
}

}  // namespace

namespace {

struct AimCase {
    const char* name;
    float ahead, side, below;  // where the enemy stands from the guns' line
    tv::Vec3 velocity;         // how it moves, units per second
    bool assisted;
    const char* tag = "enemy";  // rammable; a gun post is "armoured"; a rammed one "Untagged"
};

class AimAssistTest : public ::testing::TestWithParam<AimCase> {};

// The flying craft's guns fire at an enemy in the assist's cone (narrow to
// the sides, wide below), leading a moving one; outside it they fire
// straight along their line.
TEST_P(AimAssistTest, FiresAtAnEnemyInTheCone) {
    const AimCase& c = GetParam();
    PlayerLevel level;
    level.load();
    level.settleIn(Form::Flight);
    auto& ctl = level.controller();
    ASSERT_TRUE(ctl.gunLine());
    GunLine line = *ctl.gunLine();
    Vec3 flat = glm::normalize(Vec3(line.dir.x, 0, line.dir.z));
    Vec3 right(flat.z, 0, -flat.x);
    tv::Object& enemy = level.f.engine.createObject("Enemy");
    enemy.setTag(c.tag);
    Vec3 start = line.origin + flat * c.ahead + right * c.side - Vec3(0, c.below, 0) -
                 Vec3(0, AimAssist::kAimHeight, 0);
    enemy.setPosition(start);
    level.f.runSeconds(AimAssist::kRelist + 0.05f);  // seen, and seen moving
    for (int i = 0; i < 3; ++i) {
        enemy.translate(c.velocity / 60.0f);
        level.f.frame();
    }
    std::optional<Vec3> aim = ctl.aimPoint();
    ASSERT_EQ(aim.has_value(), c.assisted);
    level.press("ShootBtn");
    auto bullets = shots(level, "PlayerBullet");
    ASSERT_EQ(bullets.size(), 2u);
    for (tv::Object* b : bullets) {
        Vec3 dir = glm::normalize(b->require<tv::RigidBody>().velocity());
        if (!c.assisted) {
            EXPECT_GT(glm::dot(dir, line.dir), 0.999f) << "straight along the line";
            continue;
        }
        // Where the enemy will be when the bullet gets there.
        Vec3 body = enemy.position() + Vec3(0, AimAssist::kAimHeight, 0);
        float flight = glm::distance(body, b->position()) / 100.0f;
        Vec3 meet = body + c.velocity * flight;
        Vec3 miss = b->position() + dir * glm::dot(meet - b->position(), dir) - meet;
        EXPECT_LT(glm::length(miss), 1.0f) << "passes " << glm::length(miss) << " from it";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Enemies, AimAssistTest,
    ::testing::Values(AimCase{"OnTheGroundAhead", 45, 0, 35, {}, true},
                      AimCase{"SlightlyAside", 60, 4, 10, {}, true},
                      AimCase{"DrivingAcross", 50, 0, 20, {12, 0, 0}, true},
                      AimCase{"AnArmouredGunPost", 50, 0, 20, {}, true, "armoured"},
                      AimCase{"RammedAlready", 50, 0, 20, {}, false, "Untagged"},
                      AimCase{"TooFarAside", 50, 10, 10, {}, false},
                      AimCase{"StraightBelow", 20, 0, 60, {}, false},
                      AimCase{"OutOfReach", 80, 0, 0, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
