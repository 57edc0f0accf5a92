// The game's own content, loaded with every component of the game: each
// scene plays for ten seconds without an engine error, carries the names,
// tags and clips the components look up, and binds every on-screen button
// to an operation that exists.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "GameContent.h"
#include "platform/content/Schema.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/scene/ClipPlayer.h"
#include "platform/ui/Ui.h"
#include "support/Fixture.h"

namespace {

const std::vector<std::string> kScenes = {"Boot",           "Menu",     "Menu1",
                                          "LevelSelection", "Options",  "Loading",
                                          "MainLevel",      "Complete", "Fail"};

// The clip player on an object or, for a form whose model is a child, below it.
tv::ClipPlayer* animationOf(const tv::Object& o) {
    if (auto* a = o.get<tv::ClipPlayer>()) return a;
    for (const tv::Object* c : o.children())
        if (auto* a = animationOf(*c)) return a;
    return nullptr;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (auto& l : lines) s += l + "\n";
    return s;
}

// ---- every scene plays for ten seconds without an engine error ---------------

class EveryScene : public testing::TestWithParam<std::string> {};

TEST_P(EveryScene, PlaysTenSecondsWithoutEngineErrors) {
    GameContent f;
    ASSERT_TRUE(f.loadScene(GetParam()));
    f.runSeconds(10);
    EXPECT_TRUE(f.engineErrors().empty()) << joined(f.engineErrors());
}

// Every button is bound: its bindings name an existing object and an
// operation that a component of that object has; a button without a click
// or press binding is a virtual-input button (stick, pedal, jump).
TEST_P(EveryScene, EveryButtonIsBoundToAnExistingOperation) {
    GameContent f;
    ASSERT_TRUE(f.loadScene(GetParam()));
    int buttons = 0;
    auto check = [&](const tv::Object& o, const tv::Binding& b, const char* which) {
        if (!b.isSet()) return;
        tv::Object* target = b.target.tryGet();
        ASSERT_NE(target, nullptr) << o.path() << " " << which << ": no target";
        bool found = false;
        for (auto& c : target->components())
            if ((b.component.empty() || c->className() == b.component) && c->type().findOp(b.op))
                found = true;
        EXPECT_TRUE(found) << o.path() << " " << which << ": " << b.component << "." << b.op
                           << " not on " << target->path();
    };
    for (tv::Object* o : f.all()) {
        if (auto* b = o->get<tv::Button>()) {
            ++buttons;
            check(*o, b->onClick, "onClick");
            check(*o, b->onDown, "onDown");
            check(*o, b->onUp, "onUp");
            bool virtualInput = false;
            for (auto& c : o->components())
                if (c->className() == "VirtualButton" || c->className() == "Joystick")
                    virtualInput = true;
            EXPECT_TRUE(virtualInput || b->onClick.isSet() || b->onDown.isSet())
                << o->path() << " is a button bound to nothing";
        }
        if (auto* s = o->get<tv::Slider>()) check(*o, s->onValueChanged, "onValueChanged");
    }
    if (GetParam() != "Loading" && GetParam() != "Boot") {
        EXPECT_GT(buttons, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Content, EveryScene, testing::ValuesIn(kScenes),
                         [](const auto& info) { return info.param; });

// ---- the names, tags and clips the components look up ------------------------

TEST(MainLevelContent, CarriesEveryNameTagAndClip) {
    GameContent f;
    ASSERT_TRUE(f.loadScene("MainLevel"));

    auto fire = f.named("MeshFireCarHit");
    ASSERT_EQ(fire.size(), 1u);
    EXPECT_TRUE(fire[0]->activeInHierarchy());
    EXPECT_EQ(fire[0]->position(), tv::Vec3(0, 0, 0));

    auto done = f.named("DoneTarget");
    ASSERT_EQ(done.size(), 1u);
    ASSERT_NE(done[0]->get<tv::Text>(), nullptr);
    EXPECT_EQ(done[0]->get<tv::Text>()->text, "0");

    for (const char* marker : {"SkelvaneEndpoint2", "DunmoorEndpoint2"})
        EXPECT_EQ(f.named(marker).size(), 1u) << marker;

    // Tags: the followed forms, the robot that enemies aim at, water, enemies.
    EXPECT_EQ(f.tagged("PlayerRobot").front()->name(), "WalkingRobot");
    std::set<std::string> players;
    for (auto* o : f.tagged("Player")) players.insert(o->name());
    EXPECT_EQ(players, (std::set<std::string>{"Bus", "Aircroftcontroller"}));
    EXPECT_FALSE(f.tagged("water").empty());
    EXPECT_GE(f.tagged("enemy").size(), 74u);

    // Enough points for level 50 (37000 = 74 enemies of 500), and kill-count
    // targets for the fifteen-card levels.
    EXPECT_GE(f.components("PlayerBulletHit").size(), 74u);
    EXPECT_GE(f.components("BulletHit").size(), 15u);

    // The transformation models and the walking robot carry their clips.
    struct ClipCase {
        const char* object;
        std::vector<std::string> clips;
    };
    for (const ClipCase& c : std::vector<ClipCase>{{"WalkingRobotAnim", {"RoboOut", "RoboIn"}},
                                                   {"BusAnim", {"BusOut", "BusIn"}},
                                                   {"AircroftcontrollerAnim", {"UfoOut", "UfoIn"}},
                                                   {"WalkingRobot", {"Walking", "Idle"}}}) {
        auto objs = f.named(c.object);
        ASSERT_EQ(objs.size(), 1u) << c.object;
        auto* anim = animationOf(*objs[0]);
        ASSERT_NE(anim, nullptr) << c.object;
        for (auto& clip : c.clips) EXPECT_TRUE(anim->hasClip(clip)) << c.object << " " << clip;
    }
    // The models start hidden; the robot camera starts on (the controller
    // does not set them), and so does the flight camera's rig, whose one
    // reload of the scene must happen at the first frame.
    for (const char* name : {"WalkingRobotAnim", "BusAnim", "AircroftcontrollerAnim"})
        EXPECT_FALSE(f.named(name)[0]->activeSelf()) << name;
    EXPECT_TRUE(f.named("WalkRobotCamera")[0]->activeSelf());
    EXPECT_FALSE(f.named("MissileReload")[0]->activeSelf());
    ASSERT_EQ(f.components("HeliCamFollow").size(), 1u);
    EXPECT_TRUE(f.components("HeliCamFollow")[0]->object().activeInHierarchy());
    // The flying craft and its model share a parent (the flight sequence
    // copies local coordinates).
    EXPECT_EQ(f.named("Aircroftcontroller")[0]->parent(),
              f.named("AircroftcontrollerAnim")[0]->parent());
    // The state components the level needs. The stored shield value never
    // moved in play, so the level shows the health as a number instead.
    for (const char* cls :
         {"LevelTargetmanager", "TimeManager", "pausemenu", "playerHealthbar", "HealthReadout",
          "PlayerTracker", "TaskPointer", "TorvaneVehicleControlsSwitch", "VehicleInstantiate",
          "MiniMapRotationScript"})
        EXPECT_EQ(f.components(cls).size(), 1u) << cls;
    EXPECT_TRUE(f.components("CheckSliderValue").empty());
}

TEST(MainLevelContent, TheReloadHappensAtTheFirstFrameOnly) {
    GameContent f;
    std::vector<std::string> loads;
    f.engine.onSceneLoaded = [&](const std::string& n) { loads.push_back(n); };
    ASSERT_TRUE(f.loadScene("MainLevel"));
    f.runSeconds(3);
    EXPECT_EQ(loads, (std::vector<std::string>{"MainLevel", "MainLevel"}));
    EXPECT_EQ(f.store().getInt("Loaded"), 7);
}

TEST(TemplateContent, ProjectilesCarryTheirTags) {
    GameContent f;
    ASSERT_TRUE(f.loadScene("MainLevel"));
    // A player bullet is a "PlayerBullet" whose collider is a child tagged
    // "bullet"; a missile is a "Missile"; explosions and enemies exist.
    tv::ObjectRef bullet = f.engine.instantiate({"PlayerBullet"}, {0, 50, 0}, {});
    ASSERT_TRUE(bullet.tryGet());
    EXPECT_EQ(bullet->tag(), "PlayerBullet");
    bool bulletChild = false;
    for (auto* c : bullet->children()) bulletChild |= c->tag() == "bullet";
    EXPECT_TRUE(bulletChild);
    tv::ObjectRef missile = f.engine.instantiate({"PlayerMissile"}, {0, 50, 0}, {});
    ASSERT_TRUE(missile.tryGet());
    EXPECT_EQ(missile->tag(), "Missile");
    for (const char* t : {"Blast", "EnemyBullet", "FlakBullet", "EnemyRobot", "SkelvaneEnemy",
                          "DunmoorEnemy", "Ring", "TargetDrone"})
        EXPECT_TRUE(f.engine.instantiate({t}, {0, 80, 0}, {}).tryGet()) << t;
    f.frame();
    EXPECT_TRUE(f.engineErrors().empty()) << joined(f.engineErrors());
}

TEST(MenuContent, CarriesTheBattleAndThePanels) {
    GameContent f;
    ASSERT_TRUE(f.loadScene("Menu"));
    EXPECT_EQ(f.named("MeshFireCarHit").size(), 1u);
    EXPECT_EQ(f.named("QuitPage").size(), 1u);
    EXPECT_EQ(f.named("Levels").size(), 1u);
    EXPECT_FALSE(f.tagged("enemy").empty());
    EXPECT_FALSE(f.tagged("PlayerRobot").empty());
    for (const char* cls : {"NewMenuButtonActions", "CheckLevelLocks", "SoundOnOffCanvas",
                            "Pingpong", "MenuPlayerShoot", "menuShootingAi", "MenuEnemyaiBullethit",
                            "MoveCharecter", "RotateSpaceship"})
        EXPECT_EQ(f.components(cls).size(), 1u) << cls;
    auto walker = f.components("MoveCharecter")[0]->object().get<tv::ClipPlayer>();
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->hasClip("Walking") && walker->hasClip("Idle"));
}

TEST(ScreenContent, EachScreenHasItsComponentsAndNames) {
    struct Case {
        std::string scene;
        std::vector<std::string> components;
        std::vector<std::string> names;
    };
    for (const Case& c : std::vector<Case>{
             {"Boot", {"GameConfigs"}, {}},
             {"Loading", {"Loading"}, {}},
             {"Menu1",
              {"MenuAnims", "ButtonActions", "NumbersBgAnim", "FlyingBusnew", "BusFlyCamera"},
              {}},
             {"LevelSelection",
              {"Levelbtns", "levellocksnew", "LevelSeleanim", "NewMouseRotateCamera"},
              {"Levels"}},
             {"Options", {"OptionsAnim", "ButtonActions"}, {"MusicText", "QuitPage"}},
             {"Complete", {"LevelComplete", "CameraRotateWithSwipe"}, {}},
             {"Fail", {"LevelFail"}, {}}}) {
        GameContent f;
        ASSERT_TRUE(f.loadScene(c.scene)) << c.scene;
        for (auto& cls : c.components)
            EXPECT_EQ(f.components(cls).size(), 1u) << c.scene << " " << cls;
        for (auto& n : c.names) EXPECT_EQ(f.named(n).size(), 1u) << c.scene << " " << n;
    }
}

TEST(ScreenContent, StripsMatchTheirGeometry) {
    // Fifty levels: button N sits on page (N - 1) / 8 of the strip "Levels",
    // which pages by 2000; 49 lock overlays for levels 2 to 50.
    GameContent f;
    ASSERT_TRUE(f.loadScene("LevelSelection"));
    tv::Object* strip = f.named("Levels")[0];
    ASSERT_EQ(strip->children().size(), 50u);
    for (int n = 1; n <= 50; ++n) {
        tv::Object* b = strip->children()[n - 1];
        EXPECT_EQ(b->name(), "Level" + std::to_string(n));
        float x = b->localPosition().x;
        EXPECT_GE(x, 2000.0f * ((n - 1) / 8)) << n;
        EXPECT_LT(x, 2000.0f * ((n - 1) / 8) + 1280) << n;
    }
    EXPECT_EQ(f.named("Lock").size(), 49u);
    // Fifteen cards: card N is centred on screen at stop N - 1 (x = -1000 (N - 1)).
    GameContent m;
    ASSERT_TRUE(m.loadScene("Menu"));
    tv::Object* cards = m.named("Levels")[0];
    ASSERT_EQ(cards->children().size(), 15u);
    for (int n = 1; n <= 15; ++n)
        EXPECT_FLOAT_EQ(cards->children()[n - 1]->localPosition().x, 640 + 1000.0f * (n - 1));
}

}  // namespace
