// A small gameplay scene around the transformation controller: the three
// forms with their muzzles and launch points, their transformation models
// (clips without tracks, so a model stays where it is placed), cameras,
// panels, the missile button and the hit effect. The flying craft and its
// model share a parent that is raised and turned, so local and world poses
// differ.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/ClipPlayer.h"
#include "player/TorvaneVehicleControlsSwitch.h"
#include "support/Fixture.h"

void registerPlayerComponents(tv::Registry& registry);

inline const char* kPlayerLevel = R"({"objects": [
  {"name": "Controller", "components": [{"type": "TorvaneVehicleControlsSwitch",
    "Mobile_UI": "/Panels/Mobile_UI", "CommonUI": "/Panels/CommonUI", "Up": "/Panels/Up",
    "down": "/Panels/down", "RoboWalkUI": "/Panels/RoboWalkUI", "Mobiledrag": "/Panels/Mobiledrag",
    "Bus": "/Bus", "BusAnim": "/BusAnim", "VehCamera": "/VehCamera",
    "Aircroftcamera": "/Aircroftcamera", "WalkingRobot": "/WalkingRobot",
    "WalkingRobotAnim": "/WalkingRobotAnim", "WalkRobotCamera": "/WalkRobotCamera",
    "CameraButton": "/Panels/CameraButton", "misiileBtn": "/Panels/misiileBtn",
    "missiledummy": "/Panels/missiledummy", "BulletPrefab": "Bullet", "Missile": "PlayerMissile",
    "BusBulletTransform1": "/Bus/Gun1", "BusBulletTransform2": "/Bus/Gun2",
    "SpaceshipBullettransform1": "/Sky/Aircroftcontroller/Gun1",
    "SpaceshipBullettransform2": "/Sky/Aircroftcontroller/Gun2",
    "RobotBulletTransform1": "/WalkingRobot/Gun1", "RobotBulletTransform2": "/WalkingRobot/Gun2",
    "RobotMissilepoint": "/WalkingRobot/Launcher", "BusMissilepoint": "/Bus/Launcher",
    "SpaceshipMissilepoint": "/Sky/Aircroftcontroller/Launcher",
    "Aircroftcontroller": "/Sky/Aircroftcontroller",
    "AircroftcontrollerAnim": "/Sky/AircroftcontrollerAnim"}]},
  {"name": "WalkingRobot", "position": [10, 0, 20], "rotation": [0, 30, 0], "children": [
    {"name": "Gun1", "position": [-1, 2, 0]}, {"name": "Gun2", "position": [1, 2, 0]},
    {"name": "Launcher", "position": [0, 3, 0]}]},
  {"name": "WalkingRobotAnim", "active": false, "position": [-50, 0, -50], "components": [
    {"type": "ClipPlayer", "clips": [{"name": "RoboOut"}, {"name": "RoboIn"}]}]},
  {"name": "Bus", "position": [-40, 1, 0], "rotation": [0, 90, 0], "children": [
    {"name": "Gun1", "position": [-1, 1, 2]}, {"name": "Gun2", "position": [1, 1, 2]},
    {"name": "Launcher", "position": [0, 2, 2]}]},
  {"name": "BusAnim", "active": false, "position": [-60, 0, -60], "components": [
    {"type": "ClipPlayer", "clips": [{"name": "BusOut"}, {"name": "BusIn"}]}]},
  {"name": "Sky", "position": [0, 20, 0], "rotation": [10, 90, 0], "children": [
    {"name": "Aircroftcontroller", "position": [0, 30, 5], "children": [
      {"name": "Gun1", "position": [-2, 0, 1]}, {"name": "Gun2", "position": [2, 0, 1]},
      {"name": "Launcher", "position": [0, -1, 2]}]},
    {"name": "AircroftcontrollerAnim", "active": false, "position": [7, 7, 7], "components": [
      {"type": "ClipPlayer", "clips": [{"name": "UfoOut"}, {"name": "UfoIn"}]}]}]},
  {"name": "WalkRobotCamera", "components": [{"type": "Camera"}]},
  {"name": "VehCamera", "components": [{"type": "Camera"}]},
  {"name": "Aircroftcamera", "components": [{"type": "Camera"}]},
  {"name": "Panels", "children": [
    {"name": "CommonUI"}, {"name": "RoboWalkUI"}, {"name": "Mobile_UI"}, {"name": "Mobiledrag"},
    {"name": "Up"}, {"name": "down"}, {"name": "CameraButton", "active": false},
    {"name": "misiileBtn"}, {"name": "missiledummy", "active": false}]},
  {"name": "MeshFireCarHit"}
]})";

// The bullet and the missile: bodies without gravity or drag, so they fly
// straight at their launch speed.
inline void addProjectileTemplates(EngineFixture& f) {
    f.addTemplate("Bullet", R"({"name": "Bullet", "tag": "PlayerBullet", "components": [
        {"type": "RigidBody", "useGravity": false, "layer": "PlayerProjectile"},
        {"type": "SphereCollider", "radius": 0.1}]})");
    f.addTemplate("PlayerMissile", R"({"name": "PlayerMissile", "tag": "Missile", "components": [
        {"type": "RigidBody", "useGravity": false, "layer": "PlayerProjectile"},
        {"type": "SphereCollider", "radius": 0.2}]})");
}

enum class Form { Robot, Bus, Flight };

// What each form is made of, as the scene above names it.
struct FormParts {
    const char* object;
    const char* model;
    const char* camera;
    const char* leavingClip;
    const char* enteringClip;
    const char* button;  // the operation that transforms into it
};

inline FormParts partsOf(Form form) {
    switch (form) {
        case Form::Robot:
            return {"/WalkingRobot", "/WalkingRobotAnim", "/WalkRobotCamera", "RoboOut",
                    "RoboIn",        "SwitchToRobo"};
        case Form::Bus:
            return {"/Bus", "/BusAnim", "/VehCamera", "BusOut", "BusIn", "BusBtn"};
        case Form::Flight:
            return {"/Sky/Aircroftcontroller",
                    "/Sky/AircroftcontrollerAnim",
                    "/Aircroftcamera",
                    "UfoOut",
                    "UfoIn",
                    "Spaceshipbtn"};
    }
    return {};
}

inline const char* nameOf(Form form) {
    return form == Form::Robot ? "Robot" : form == Form::Bus ? "Bus" : "Flight";
}

inline constexpr Form kForms[] = {Form::Robot, Form::Bus, Form::Flight};

class PlayerLevel {
  public:
    PlayerLevel() {
        f.registerComponents(registerPlayerComponents);
        addProjectileTemplates(f);
    }
    void load() {
        f.load(kPlayerLevel, "MainLevel");
        f.frame();
    }
    TorvaneVehicleControlsSwitch& controller() {
        return f.comp<TorvaneVehicleControlsSwitch>("/Controller");
    }
    void press(const std::string& op) { f.engine.callOp(controller(), op); }
    // Runs frames until `seconds` of game time have passed since `since`.
    void runUntil(double since, double seconds) {
        while (f.engine.time() < since + seconds - 1e-6) f.frame();
    }
    // Transforms from the robot form at level start into `form` and waits
    // for the sequence to end.
    void settleIn(Form form) {
        if (form != Form::Robot) {
            press(partsOf(form).button);
            runUntil(f.engine.time(), 2.0);
        }
        f.log().clearLines();
    }
    bool shown(const std::string& path) { return f.obj(path).activeSelf(); }
    tv::ClipPlayer& clips(const std::string& path) { return f.comp<tv::ClipPlayer>(path); }
    // The active flag of every object of the scene, by path.
    std::vector<std::pair<std::string, bool>> activeFlags() {
        std::vector<std::pair<std::string, bool>> out;
        f.engine.forEachObject([&](tv::Object& o) { out.emplace_back(o.path(), o.activeSelf()); });
        return out;
    }

    EngineFixture f;
};
