// Contact and trigger entries: once per touching pair, to both sides, with
// the other object and its tag; child colliders of a body; fast projectiles;
// layers that ignore each other; destroyed and hidden bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "PhysicsTestSupport.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SweepBroadphase.h"

using namespace tv;

namespace {

// A crate dropped onto the ground.
const std::string kCrateOnGround = R"({"objects": [)" + groundJson(R"(, {"type": "Recorder"})") +
                                   R"(, {"name": "Crate", "tag": "Crate", "position": [0, 2, 0],
       "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}, {"type": "Recorder"}]}]})";

TEST(PhysicsContact, EntryIsReportedOncePerPairToBothSidesWithTheOtherAndItsTag) {
    PhysicsFixture f;
    f.load(kCrateOnGround);
    f.runSeconds(3);  // falls, lands, rests
    ASSERT_EQ(f.got("/Ground").size(), 1u);
    ASSERT_EQ(f.got("/Crate").size(), 1u);
    const Received& ground = f.got("/Ground")[0];
    EXPECT_EQ(ground.kind, "contact");
    EXPECT_EQ(ground.other, "Crate");
    EXPECT_EQ(ground.tag, "Crate");
    EXPECT_NEAR(ground.point.y, 0.0f, 0.05f);
    EXPECT_NEAR(ground.point.x, 0.0f, 0.6f);
    EXPECT_EQ(f.got("/Crate")[0].other, "Ground");
    EXPECT_EQ(f.got("/Crate")[0].tag, "Ground");
    EXPECT_NEAR(f.at("/Crate").y, 0.5f, 0.05f);
    EXPECT_TRUE(f.engineErrors().empty());

    // Lifted clear and dropped again: a new pair, a new entry.
    f.obj("/Crate").setPosition(Vec3(0, 3, 0));
    f.runSeconds(2);
    EXPECT_EQ(f.got("/Ground").size(), 2u);
    EXPECT_EQ(f.got("/Crate").size(), 2u);
}

// A body tagged "PlayerBullet" whose collider sits on a child object: the
// target sees the body, and the child when it carries a tag of its own.
TEST(PhysicsContact, ChildColliderWithItsOwnTagIsReportedAfterItsBody) {
    struct Case {
        const char* childTag;
        std::vector<std::pair<std::string, std::string>> seen;  // other, tag
    };
    const Case cases[] = {
        {"bullet", {{"Shot", "PlayerBullet"}, {"Tip", "bullet"}}},
        {"Untagged", {{"Shot", "PlayerBullet"}}},
        {"PlayerBullet", {{"Shot", "PlayerBullet"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.childTag);
        PhysicsFixture f;
        f.load(std::string(R"({"objects": [
          {"name": "Target", "position": [0, 0, 10],
           "components": [{"type": "BoxCollider", "size": [2, 2, 2]}, {"type": "Recorder"}]},
          {"name": "Shot", "tag": "PlayerBullet", "position": [0, 0, 0],
           "components": [{"type": "RigidBody", "useGravity": false}, {"type": "Recorder"}],
           "children": [{"name": "Tip", "tag": ")") +
               c.childTag + R"(", "components": [{"type": "SphereCollider", "radius": 0.1},
                                                 {"type": "Recorder"}]}]}]})");
        f.body("/Shot").setVelocity(Vec3(0, 0, 20));
        f.runSeconds(1);
        const auto& got = f.got("/Target");
        ASSERT_EQ(got.size(), c.seen.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].other, c.seen[i].first);
            EXPECT_EQ(got[i].tag, c.seen[i].second);
        }
        // The projectile's side hears of it on the body's object and on the
        // child collider's object.
        ASSERT_EQ(f.got("/Shot").size(), 1u);
        EXPECT_EQ(f.got("/Shot")[0].other, "Target");
        ASSERT_EQ(f.got("/Shot/Tip").size(), 1u);
        EXPECT_EQ(f.got("/Shot/Tip")[0].other, "Target");
    }
}

// A vehicle of two parts is one body: one entry, and the parts move together.
TEST(PhysicsContact, CollidersOnChildObjectsMakeOneBody) {
    PhysicsFixture f;
    f.load(R"({"objects": [)" + groundJson(R"(, {"type": "Recorder"})") + R"(,
      {"name": "Bus", "tag": "Player", "position": [0, 3, 0],
       "components": [{"type": "RigidBody", "mass": 500}],
       "children": [
         {"name": "Front", "position": [0, 0, 1.5], "components": [{"type": "BoxCollider", "size": [2, 1, 3]}]},
         {"name": "Back", "position": [0, 0, -1.5], "components": [{"type": "BoxCollider", "size": [2, 1, 3]}]}]}]})");
    f.runSeconds(3);
    ASSERT_EQ(f.got("/Ground").size(), 1u);
    EXPECT_EQ(f.got("/Ground")[0].other, "Bus");
    EXPECT_EQ(f.got("/Ground")[0].tag, "Player");
    EXPECT_NEAR(f.at("/Bus").y, 0.5f, 0.05f);
    EXPECT_NEAR(glm::distance(f.at("/Bus/Front"), f.at("/Bus/Back")), 3.0f, 1e-3f);
    EXPECT_EQ(f.engine.physics().bodyCount(), 2);
}

// A body passing through a ring's trigger volume: one entry on both sides,
// and it flies on.
TEST(PhysicsContact, BodyPassingThroughARingTriggerEntersOnce) {
    struct Case {
        const char* name;
        bool kinematic;  // moved by code each frame instead of by its velocity
    };
    for (Case c : {Case{"dynamic", false}, Case{"kinematic", true}}) {
        SCOPED_TRACE(c.name);
        PhysicsFixture f;
        f.load(std::string(R"({"objects": [
          {"name": "Ring", "position": [0, 5, 0],
           "components": [{"type": "SphereCollider", "radius": 2, "isTrigger": true},
                          {"type": "Recorder"}]},
          {"name": "Craft", "tag": "Player", "position": [0, 5, -10],
           "components": [{"type": "RigidBody", "useGravity": false, "isKinematic": )") +
               (c.kinematic ? "true" : "false") +
               R"(}, {"type": "BoxCollider"}, {"type": "Recorder"}]}]})");
        if (!c.kinematic) f.body("/Craft").setVelocity(Vec3(0, 0, 10));
        for (int i = 0; i < 120; ++i) {
            if (c.kinematic) f.obj("/Craft").translate(Vec3(0, 0, 10.0f / 60));
            f.frame();
        }
        ASSERT_EQ(f.got("/Ring").size(), 1u);
        EXPECT_EQ(f.got("/Ring")[0].kind, "trigger");
        EXPECT_EQ(f.got("/Ring")[0].other, "Craft");
        EXPECT_EQ(f.got("/Ring")[0].tag, "Player");
        ASSERT_EQ(f.got("/Craft").size(), 1u);
        EXPECT_EQ(f.got("/Craft")[0].kind, "trigger");
        EXPECT_EQ(f.got("/Craft")[0].other, "Ring");
        EXPECT_GT(f.at("/Craft").z, 9.0f);  // not stopped by the trigger
    }
}

// Fired at 100 units per second from 150 units away, a small bullet stops at
// what it hits, however thin; also when its collider sits on a child of the
// body (the player's bullets keep theirs on the "Tip", tagged "bullet").
TEST(PhysicsContact, FastBulletHitsWhatIsInItsWay) {
    struct Case {
        const char* name;
        float thickness;
        bool dynamicTarget;
        bool colliderOnChild;
    };
    const Case cases[] = {{"2-unit box", 2, false, false},
                          {"thin wall", 0.1f, false, false},
                          {"vehicle-sized body", 2, true, false},
                          {"thin wall, collider on a child", 0.1f, false, true},
                          {"vehicle-sized body, collider on a child", 2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsFixture f;
        std::string target =
            c.dynamicTarget ? R"({"type": "RigidBody", "mass": 1000, "useGravity": false}, )" : "";
        std::string sphere = R"({"type": "SphereCollider", "radius": 0.1})";
        std::string bullet =
            c.colliderOnChild
                ? R"([{"type": "RigidBody", "mass": 0.05, "useGravity": false, "continuous": true},
                      {"type": "Recorder"}], "children": [{"name": "Tip", "tag": "bullet",
                      "components": [)" +
                      sphere + "]}]"
                : R"([{"type": "RigidBody", "mass": 0.05, "useGravity": false}, )" + sphere +
                      R"(, {"type": "Recorder"}])";
        f.load(R"({"objects": [
          {"name": "Target", "tag": "enemy", "position": [0, 1, 150],
           "components": [)" +
               target + R"({"type": "BoxCollider", "size": [2, 2, )" + std::to_string(c.thickness) +
               R"(]}, {"type": "Recorder"}]},
          {"name": "Bullet", "tag": "PlayerBullet", "position": [0, 1, 0],
           "components": )" +
               bullet + "}]}");
        f.body("/Bullet").setVelocity(Vec3(0, 0, 100));
        f.runSeconds(2);
        // The target hears of the body, and of the tip by its own tag.
        std::vector<std::string> heard;
        for (const Received& g : f.got("/Target")) {
            heard.push_back(g.other + "/" + g.tag);
            EXPECT_NEAR(g.point.z, 150 - c.thickness / 2, 0.2f);
        }
        std::vector<std::string> expected = {"Bullet/PlayerBullet"};
        if (c.colliderOnChild) expected.push_back("Tip/bullet");
        EXPECT_EQ(heard, expected);
        EXPECT_LT(f.at("/Bullet").z, f.at("/Target").z);
    }
}

// Kinematic bodies left where they are (boards, parked enemies) for longer
// than it takes a resting body to fall asleep still meet what comes at them,
// and meet what they are moved onto from code.
TEST(PhysicsContact, ParkedKinematicBodiesStillMeet) {
    enum class Then { Fire, MoveOntoParked, MoveIntoRing };
    struct Case {
        const char* name;
        Then then;
        const char* receiver;  // who must get the entry
        const char* other;     // from whom
        const char* kind;
    };
    const Case cases[] = {
        {"a bullet hits a parked board", Then::Fire, "/Board", "Bullet", "contact"},
        {"a parked board moved onto a parked body", Then::MoveOntoParked, "/Parked", "Board",
         "contact"},
        {"a parked board moved into a ring", Then::MoveIntoRing, "/Ring", "Board", "trigger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsFixture f;
        f.load(R"({"objects": [
          {"name": "Board", "position": [0, 1, 20],
           "components": [{"type": "RigidBody", "isKinematic": true},
                          {"type": "BoxCollider", "size": [2, 2, 0.2]}, {"type": "Recorder"}]},
          {"name": "Parked", "position": [10, 1, 0],
           "components": [{"type": "RigidBody", "isKinematic": true},
                          {"type": "BoxCollider", "size": [2, 2, 2]}, {"type": "Recorder"}]},
          {"name": "Ring", "position": [-10, 1, 0],
           "components": [{"type": "SphereCollider", "radius": 2, "isTrigger": true},
                          {"type": "Recorder"}]},
          {"name": "Bullet", "position": [0, 1, 0],
           "components": [{"type": "RigidBody", "mass": 0.05, "useGravity": false},
                          {"type": "SphereCollider", "radius": 0.1}, {"type": "Recorder"}]}]})");
        f.runSeconds(4);
        ASSERT_TRUE(f.got("/Board").empty());
        switch (c.then) {
            case Then::Fire:
                f.body("/Bullet").setVelocity(Vec3(0, 0, 100));
                break;
            case Then::MoveOntoParked:
                f.obj("/Board").setPosition(Vec3(10, 1, 0.5f));
                break;
            case Then::MoveIntoRing:
                f.obj("/Board").setPosition(Vec3(-10, 1, 0));
                break;
        }
        f.runSeconds(1);
        ASSERT_EQ(f.got(c.receiver).size(), 1u);
        EXPECT_EQ(f.got(c.receiver)[0].kind, c.kind);
        EXPECT_EQ(f.got(c.receiver)[0].other, c.other);
    }
}

// Layers: the game's rule by default, and pairs named in content.
TEST(PhysicsContact, LayersThatIgnoreEachOtherPassThrough) {
    struct Case {
        const char* settings;  // the PhysicsSettings component's fields
        const char* shotLayer;
        const char* targetLayer;
        bool meets;
    };
    const Case cases[] = {
        {"", "PlayerProjectile", "PlayerProjectile", false},
        {"", "PlayerProjectile", "Player", false},
        {"", "EnemyBullet", "EnemyBullet", false},
        {"", "PlayerProjectile", "EnemyBullet", true},
        {"", "PlayerProjectile", "Default", true},
        {"", "EnemyBullet", "Player", true},
        {R"(, "ignore": ["Ghost:Default"])", "Ghost", "Default", false},
        {R"(, "ignore": ["Ghost:Default"])", "PlayerProjectile", "Player", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shotLayer) + " into " + c.targetLayer + c.settings);
        PhysicsFixture f;
        f.load(std::string(R"({"objects": [
          {"name": "Settings", "components": [{"type": "PhysicsSettings")") +
               c.settings + R"(}]},
          {"name": "Target", "position": [0, 0, 10],
           "components": [{"type": "RigidBody", "isKinematic": true, "layer": ")" +
               c.targetLayer +
               R"("}, {"type": "BoxCollider", "size": [3, 3, 1]}, {"type": "Recorder"}]},
          {"name": "Shot", "position": [0, 0, 0],
           "components": [{"type": "RigidBody", "useGravity": false, "layer": ")" +
               c.shotLayer +
               R"("}, {"type": "SphereCollider", "radius": 0.2}, {"type": "Recorder"}]}]})");
        f.body("/Shot").setVelocity(Vec3(0, 0, 20));
        f.runSeconds(1.5f);
        EXPECT_EQ(f.got("/Target").size(), c.meets ? 1u : 0u);
        EXPECT_EQ(f.got("/Shot").size(), c.meets ? 1u : 0u);
        if (c.meets)
            EXPECT_LT(f.at("/Shot").z, 10.0f);
        else
            EXPECT_GT(f.at("/Shot").z, 25.0f);
    }
}

TEST(PhysicsContact, StaticColliderLayerAndBadIgnoreEntry) {
    PhysicsFixture f;
    f.load(R"({"objects": [
      {"name": "Settings", "components": [{"type": "PhysicsSettings",
          "ignore": ["Water:Default", "nonsense", "A:B:C"]}]},
      {"name": "Lake", "tag": "water", "position": [0, -0.5, 0],
       "components": [{"type": "BoxCollider", "size": [50, 1, 50], "layer": "Water"}]},
      {"name": "Stone", "position": [0, 3, 0],
       "components": [{"type": "RigidBody"}, {"type": "SphereCollider"}]}]})");
    f.runSeconds(1.5f);
    EXPECT_LT(f.at("/Stone").y, -2.0f);  // fell through the water's layer
    EXPECT_EQ(f.log().countPrefix("engine: physics: /Settings PhysicsSettings.ignore: bad entry"),
              2);
}

// A handler that destroys the other body ends that body's events at once,
// even later in the same step's list.
TEST(PhysicsContact, DestroyedBodyGivesNoFurtherEvents) {
    PhysicsFixture f;
    f.load(R"({"objects": [)" +
           groundJson(R"(, {"type": "Recorder", "destroyOther": true}, {"type": "Recorder"})") +
           R"(, {"name": "Crate", "position": [0, 2, 0],
       "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]},
      {"name": "Doomed", "position": [5, 2, 0],
       "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}, {"type": "Recorder"}]}]})");
    int bodies = f.engine.physics().bodyCount();
    f.engine.destroy(f.obj("/Doomed").ref());
    EXPECT_EQ(f.engine.physics().bodyCount(), bodies - 1);  // left the world at once
    f.runSeconds(2);
    auto& comps = f.obj("/Ground").components();
    auto* first = dynamic_cast<Recorder*>(comps[1].get());
    auto* second = dynamic_cast<Recorder*>(comps[2].get());
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->got.size(), 1u);
    EXPECT_EQ(first->got[0].other, "Crate");
    EXPECT_TRUE(second->got.empty());  // the crate was gone before its turn
    EXPECT_TRUE(f.engineErrors().empty());
}

// A hidden shelf leaves the world at once; shown again it stands where its
// object now is.
TEST(PhysicsContact, HiddenBodyLeavesTheWorldAndComesBackWhereItsObjectStands) {
    PhysicsFixture f;
    f.load(R"({"objects": [)" + groundJson() + R"(,
      {"name": "Shelf", "position": [0, 2, 0],
       "components": [{"type": "RigidBody", "isKinematic": true}, {"type": "BoxCollider", "size": [2, 0.2, 2]},
                      {"type": "Recorder"}]},
      {"name": "Crate", "position": [0, 3, 0],
       "components": [{"type": "RigidBody"}, {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]}]})");
    f.runSeconds(1);
    EXPECT_NEAR(f.at("/Crate").y, 2.35f, 0.05f);  // on the shelf
    ASSERT_EQ(f.got("/Shelf").size(), 1u);

    int bodies = f.engine.physics().bodyCount();
    f.obj("/Shelf").setActive(false);
    EXPECT_EQ(f.engine.physics().bodyCount(), bodies - 1);
    f.runSeconds(1);
    EXPECT_NEAR(f.at("/Crate").y, 0.25f, 0.05f);  // fell to the ground

    // Moved while hidden, shown under a new crate.
    f.obj("/Shelf").setPosition(Vec3(10, 2, 0));
    f.obj("/Shelf").setActive(true);
    f.obj("/Crate").setPosition(Vec3(10, 3, 0));
    f.runSeconds(1);
    EXPECT_NEAR(f.at("/Crate").y, 2.35f, 0.05f);
    EXPECT_NEAR(f.at("/Shelf").x, 10.0f, 1e-4f);
    EXPECT_EQ(f.got("/Shelf").size(), 2u);  // a new entry after coming back
}

TEST(PhysicsContact, DynamicBodyShownAgainStartsAtRestWhereItsObjectIs) {
    PhysicsFixture f;
    f.load(R"({"objects": [)" + groundJson() + R"(,
      {"name": "Ball", "position": [0, 20, 0],
       "components": [{"type": "RigidBody"}, {"type": "SphereCollider"}]}]})");
    f.runSeconds(1);
    EXPECT_LT(f.body("/Ball").velocity().y, -5.0f);
    f.obj("/Ball").setActive(false);
    EXPECT_EQ(f.body("/Ball").velocity(), Vec3(0.0f));
    f.runSeconds(1);
    f.obj("/Ball").setPosition(Vec3(3, 30, 0));
    f.obj("/Ball").setActive(true);
    EXPECT_EQ(f.body("/Ball").velocity(), Vec3(0.0f));
    f.frames(1);
    EXPECT_NEAR(f.at("/Ball").x, 3.0f, 1e-4f);
    EXPECT_NEAR(f.at("/Ball").y, 30.0f, 0.05f);
}

}  // namespace

// The pair bits on the proxies turn a pair away only where the world's own
// rule would: for every two kinds of record (static, kinematic or dynamic,
// trigger or solid), on layers that meet or ignore each other, the bits
// pass exactly the pairs the motions allow, and every pair the rule allows.
TEST(PhysicsContact, PairBitsRefuseOnlyPairsTheRuleRefuses) {
    PhysicsFixture f;
    f.load(R"({"objects": []})");
    Physics::Impl& world = physicsOf(f.engine);
    int ignored = world.layerIndex("Ignored");
    world.setIgnore(ignored, 0, true);
    const Motion motions[] = {Motion::Static, Motion::Kinematic, Motion::Dynamic};
    // The rule, kind by kind: static, kinematic, dynamic, then the same as
    // triggers. Two triggers never meet; a static or kinematic solid meets
    // a static one only through a trigger.
    const bool meets[6][6] = {
        {false, false, true, false, true, true}, {false, true, true, true, true, true},
        {true, true, true, true, true, true},    {false, true, true, false, false, false},
        {true, true, true, false, false, false}, {true, true, true, false, false, false}};
    BodyRec a, b;
    for (Motion ma : motions)
        for (bool ta : {false, true})
            for (Motion mb : motions)
                for (bool tb : {false, true})
                    for (int layer : {0, ignored}) {
                        a.motion = ma;
                        a.trigger = ta;
                        b.motion = mb;
                        b.trigger = tb;
                        b.layer = layer;
                        SCOPED_TRACE(testing::Message() << int(ma) << ta << " with " << int(mb)
                                                        << tb << " layer " << layer);
                        bool bits = (pairGroupOf(a) & pairMaskOf(b)) != 0 &&
                                    (pairGroupOf(b) & pairMaskOf(a)) != 0;
                        EXPECT_EQ(bits, meets[int(ma) + 3 * ta][int(mb) + 3 * tb]);
                        if (world.pairAllowed(a, b)) {
                            EXPECT_TRUE(bits);
                        }
                        // Bullet's queries (group 1) meet every body.
                        EXPECT_NE(pairMaskOf(a) & 1, 0);
                        EXPECT_EQ(pairGroupOf(a) & 1, 0);
                    }
}

// The sweeps of fast bodies walk a tree of their own that leaves out what no
// sweeper of the step could meet (SweepBroadphase). Both ways, a crowded
// fight on the level's layers steps to the same bits: streams of player
// bullets past one another into a thin wall, over the ground at a graze, through a trigger and into
// a crossing kinematic target, enemy bullets the other way at the player,
// every place and every entry the same.
TEST(PhysicsContact, ShortSweepsStepExactlyAsBulletsOwnWalk) {
    struct Run {
        std::vector<float> places;
        std::vector<std::string> entries;
        int kept = 0, bodies = 0;
    };
    auto fight = [](bool shortSweeps) {
        PhysicsFixture f;
        std::string objects = R"({"name": "Settings", "components": [{"type": "PhysicsSettings",
            "ignore": ["PlayerProjectile:PlayerProjectile", "PlayerProjectile:Player",
                       "EnemyBullet:EnemyBullet", "EnemyBullet:PlayerProjectile"]}]}, )" +
                              groundJson(R"(, {"type": "Recorder"})") + R"(,
          {"name": "Wall", "position": [0, 2, 30],
           "components": [{"type": "BoxCollider", "size": [6, 4, 0.1]}, {"type": "Recorder"}]},
          {"name": "Gate", "position": [3, 2, 15],
           "components": [{"type": "BoxCollider", "size": [4, 4, 1], "isTrigger": true},
                          {"type": "Recorder"}]},
          {"name": "Target", "position": [-8, 1.5, 45],
           "components": [{"type": "RigidBody", "isKinematic": true},
                          {"type": "BoxCollider", "size": [3, 3, 3]}, {"type": "Recorder"}]},
          {"name": "Player", "position": [0, 1, 60],
           "components": [{"type": "RigidBody", "useGravity": false, "mass": 500,
                           "layer": "Player"},
                          {"type": "BoxCollider", "size": [2, 2, 2]}, {"type": "Recorder"}]})";
        for (int i = 0; i < 60; ++i) {
            const bool enemy = i % 5 == 4;
            objects +=
                R"(, {"name": "Shot)" + std::to_string(i) + R"(", "position": [)" +
                std::to_string(-4.0f + 0.13f * static_cast<float>(i % 60)) + ", " +
                std::to_string(i % 3 == 0 ? 0.12f : 0.5f + 0.05f * static_cast<float>(i % 7)) +
                ", " + (enemy ? "80" : std::to_string(-0.4f * static_cast<float>(i))) +
                R"(], "components": [{"type": "RigidBody", "useGravity": false,
                           "mass": 0.05, "continuous": true, "layer": ")" +
                (enemy ? "EnemyBullet" : "PlayerProjectile") +
                R"("}, {"type": "SphereCollider", "radius": 0.1}, {"type": "Recorder"}]})";
        }
        f.load(R"({"objects": [)" + objects + "]}");
        Physics::Impl& world = physicsOf(f.engine);
        world.shortSweeps = shortSweeps;
        for (int i = 0; i < 60; ++i) {
            const bool enemy = i % 5 == 4;
            float down = i % 3 == 0 ? -0.4f : 0;
            f.body("/Shot" + std::to_string(i))
                .setVelocity(enemy ? Vec3(0.1f, 0, -90) : Vec3(0.05f * (i % 4), down, 100));
        }
        Run run;
        for (int frame = 0; frame < 90; ++frame) {
            f.obj("/Target").setPosition(Vec3(-8 + 0.25f * frame, 1.5f, 45));
            f.frame();
            const btCollisionObjectArray& all = world.world->getCollisionObjectArray();
            for (int k = 0; k < all.size(); ++k) {
                const btVector3& p = all[k]->getWorldTransform().getOrigin();
                run.places.insert(run.places.end(), {p.x(), p.y(), p.z()});
            }
        }
        for (const char* who : {"/Ground", "/Wall", "/Gate", "/Target", "/Player"})
            for (const Received& g : f.got(who))
                run.entries.push_back(std::string(who) + " " + g.kind + " " + g.other);
        run.kept = static_cast<SweepBroadphase&>(*world.broadphase).keptLeaves();
        run.bodies = world.world->getNumCollisionObjects();
        return run;
    };
    Run bullets = fight(false), shorter = fight(true);
    ASSERT_EQ(bullets.places.size(), shorter.places.size());
    EXPECT_EQ(0, std::memcmp(bullets.places.data(), shorter.places.data(),
                             bullets.places.size() * sizeof(float)));
    EXPECT_EQ(bullets.entries, shorter.entries);
    // The fight met everything on the way, and the short walks left bodies out.
    for (const char* who : {"/Ground", "/Wall", "/Gate", "/Target", "/Player"})
        EXPECT_TRUE(std::any_of(shorter.entries.begin(), shorter.entries.end(),
                                [&](const std::string& e) { return e.starts_with(who); }))
            << who;
    EXPECT_GT(shorter.kept, 0);
    EXPECT_LT(shorter.kept, shorter.bodies / 2);
}
