#include "player/TorvaneVehicleControlsSwitch.h"

#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/Store.h"
#include "player/PlayerProjectile.h"
#include "state/Keys.h"
#include "state/SoundSwitch.h"

tv::Ref<TorvaneVehicleControlsSwitch> TorvaneVehicleControlsSwitch::Instance;

namespace {

void show(tv::ObjectRef o) {
    o->setActive(true);
}
void hide(tv::ObjectRef o) {
    o->setActive(false);
}
// Place A at B: B's world position, then its world rotation.
void placeAt(tv::ObjectRef a, tv::ObjectRef b) {
    a->setPosition(b->position());
    a->setRotation(b->rotation());
}
void playClip(tv::ObjectRef model, const char* clip) {
    model->require<tv::Animation>().play(clip);
}

// The steps of the three transformation sequences, in the order they run.
constexpr const char* kSequenceSteps[] = {
    "HalfAnim",       "CalltoBusnewControls", "CalltoBusnew",  "AircroftHalfAnim",
    "CalltoAircroft", "CalltoAircroftIn",     "RobotHalfAnim", "CalltoRobocontrolsIn",
};

}  // namespace

void TorvaneVehicleControlsSwitch::describe(tv::Schema<TorvaneVehicleControlsSwitch>& s) {
    using C = TorvaneVehicleControlsSwitch;
    s.field("Mobile_UI", &C::Mobile_UI)
        .field("CommonUI", &C::CommonUI)
        .field("Up", &C::Up)
        .field("down", &C::down)
        .field("RoboWalkUI", &C::RoboWalkUI)
        .field("Mobiledrag", &C::Mobiledrag)
        .field("Bus", &C::Bus)
        .field("BusAnim", &C::BusAnim)
        .field("VehCamera", &C::VehCamera)
        .field("Aircroftcamera", &C::Aircroftcamera)
        .field("WalkingRobot", &C::WalkingRobot)
        .field("WalkingRobotAnim", &C::WalkingRobotAnim)
        .field("WalkRobotCamera", &C::WalkRobotCamera)
        .field("CameraButton", &C::CameraButton)
        .field("misiileBtn", &C::misiileBtn)
        .field("missiledummy", &C::missiledummy)
        .field("BulletPrefab", &C::BulletPrefab)
        .field("Missile", &C::Missile)
        .field("BusBulletTransform1", &C::BusBulletTransform1)
        .field("BusBulletTransform2", &C::BusBulletTransform2)
        .field("SpaceshipBullettransform1", &C::SpaceshipBullettransform1)
        .field("SpaceshipBullettransform2", &C::SpaceshipBullettransform2)
        .field("RobotBulletTransform1", &C::RobotBulletTransform1)
        .field("RobotBulletTransform2", &C::RobotBulletTransform2)
        .field("RobotMissilepoint", &C::RobotMissilepoint)
        .field("BusMissilepoint", &C::BusMissilepoint)
        .field("SpaceshipMissilepoint", &C::SpaceshipMissilepoint)
        .field("Aircroftcontroller", &C::Aircroftcontroller)
        .field("AircroftcontrollerAnim", &C::AircroftcontrollerAnim);
    s.op("BusBtn", &C::BusBtn)
        .op("Spaceshipbtn", &C::Spaceshipbtn)
        .op("SwitchToRobo", &C::SwitchToRobo)
        .op("Missilebtn", &C::Missilebtn)
        .op("ShootBtn", &C::ShootBtn)
        .op("shooton", &C::shooton)
        .op("Shootoff", &C::Shootoff)
        .op("CallFireReset", &C::CallFireReset)
        .op("FlightUpMoveFunc", &C::FlightUpMoveFunc)
        .op("FlightUpMoveStopFunc", &C::FlightUpMoveStopFunc)
        .op("FlightDownMoveFunc", &C::FlightDownMoveFunc)
        .op("FlightDownMoveStopFunc", &C::FlightDownMoveStopFunc)
        .op("FlightFrontMoveFunc", &C::FlightFrontMoveFunc)
        .op("FlightFrontMoveStopFunc", &C::FlightFrontMoveStopFunc)
        .op("FlightBackMoveFunc", &C::FlightBackMoveFunc)
        .op("FlightBackMoveStopFunc", &C::FlightBackMoveStopFunc)
        .op("FlightRightMoveFunc", &C::FlightRightMoveFunc)
        .op("FlightRightMoveStopFunc", &C::FlightRightMoveStopFunc)
        .op("FlightLeftMoveFunc", &C::FlightLeftMoveFunc)
        .op("FlightLeftMoveStopFunc", &C::FlightLeftMoveStopFunc)
        .op("HalfAnim", &C::HalfAnim)
        .op("CalltoBusnewControls", &C::CalltoBusnewControls)
        .op("CalltoBusnew", &C::CalltoBusnew)
        .op("AircroftHalfAnim", &C::AircroftHalfAnim)
        .op("CalltoAircroft", &C::CalltoAircroft)
        .op("CalltoAircroftIn", &C::CalltoAircroftIn)
        .op("RobotHalfAnim", &C::RobotHalfAnim)
        .op("CalltoRobocontrolsIn", &C::CalltoRobocontrolsIn)
        .op("MissileDummyimage", &C::MissileDummyimage)
        .op("ResetMeshFire", &C::ResetMeshFire);
}

// --- coming to life and level set-up ------------------------------------------

void TorvaneVehicleControlsSwitch::awake() {
    Instance = tv::Ref<TorvaneVehicleControlsSwitch>(this);
    applySoundSwitch(*this);
    if (!store().has(keys::Controll)) store().setInt(keys::Controll, 1);
}

// The level starts with the robot on foot: no sequence, no clip.
void TorvaneVehicleControlsSwitch::start() {
    show(WalkingRobot);
    hide(Mobiledrag);
    hide(Mobile_UI);
    show(RoboWalkUI);
    show(CommonUI);
    hide(Up);
    hide(down);
    hide(Aircroftcontroller);
    hide(Aircroftcamera);
    hide(Bus);
    hide(VehCamera);
    isRobotOn = true;
}

void TorvaneVehicleControlsSwitch::onDestroy() {
    // The missile must never reach a controller that is gone.
    if (!Instance.alive() || Instance.tryGet() == this) Instance = {};
}

void TorvaneVehicleControlsSwitch::update() {
    climbAndDescend();
    if (shooting) ShootBtn();
}

// --- transformations ---------------------------------------------------------------

// A sequence is running while one of its steps is still to come. A form
// button pressed meanwhile is ignored, so two sequences never interleave
// and two forms are never shown at once.
bool TorvaneVehicleControlsSwitch::transforming() const {
    for (const char* step : kSequenceSteps)
        if (isInvoking(step)) return true;
    return false;
}

// The form being left folds away as its model, where the form stood; the
// entering form's model is put on the same spot for its turn.
void TorvaneVehicleControlsSwitch::leaveForm(tv::ObjectRef form, tv::ObjectRef model,
                                             const char* leavingClip, tv::ObjectRef enteringModel) {
    placeAt(model, form);
    show(model);
    placeAt(enteringModel, model);
    playClip(model, leavingClip);
}

void TorvaneVehicleControlsSwitch::BusBtn() {
    if (isBusOn || transforming()) return;
    isBusOn = true;
    hide(Aircroftcontroller);
    hide(WalkingRobot);
    hide(Up);
    hide(down);
    hide(RoboWalkUI);
    hide(CommonUI);
    log().write("Busbuttion....");
    log().write("Bus Heare");
    if (isHeliOn) {
        isHeliOn = false;
        leaveForm(Aircroftcontroller, AircroftcontrollerAnim, "UfoOut", BusAnim);
    } else if (isRobotOn) {
        isRobotOn = false;
        leaveForm(WalkingRobot, WalkingRobotAnim, "RoboOut", BusAnim);
    } else {
        return;
    }
    invoke("HalfAnim", kHalfAnim);
}

void TorvaneVehicleControlsSwitch::HalfAnim() {
    show(BusAnim);
    playClip(BusAnim, "BusIn");
    invoke("CalltoBusnewControls", kHalfAnim);
}

void TorvaneVehicleControlsSwitch::CalltoBusnewControls() {
    hide(WalkingRobotAnim);
    hide(AircroftcontrollerAnim);
    invoke("CalltoBusnew", kHalfAnim);
}

void TorvaneVehicleControlsSwitch::CalltoBusnew() {
    hide(BusAnim);
    show(Bus);
    hide(WalkRobotCamera);
    show(VehCamera);
    hide(Aircroftcamera);
    Bus->setPosition(BusAnim->position() + tv::Vec3(0, kLandingHeight, 0));
    Bus->setRotation(BusAnim->rotation());
    show(Mobiledrag);
    show(Mobile_UI);
    show(CommonUI);
    show(CameraButton);
}

void TorvaneVehicleControlsSwitch::Spaceshipbtn() {
    if (isHeliOn || transforming()) return;
    hide(Bus);
    hide(Mobiledrag);
    hide(Mobile_UI);
    hide(WalkingRobot);
    show(Up);
    show(down);
    hide(CommonUI);
    hide(CameraButton);
    hide(RoboWalkUI);
    log().write("called here");
    isHeliOn = true;
    if (isBusOn) {
        isBusOn = false;
        leaveForm(Bus, BusAnim, "BusOut", AircroftcontrollerAnim);
        log().write(" Bus outcalled here");
    } else if (isRobotOn) {
        isRobotOn = false;
        leaveForm(WalkingRobot, WalkingRobotAnim, "RoboOut", AircroftcontrollerAnim);
    } else {
        return;
    }
    invoke("AircroftHalfAnim", kHalfAnim);
}

void TorvaneVehicleControlsSwitch::AircroftHalfAnim() {
    show(AircroftcontrollerAnim);
    playClip(AircroftcontrollerAnim, "UfoIn");
    invoke("CalltoAircroft", kHalfAnim);
}

// The craft takes its model's local pose (the two share a parent) while it
// is still hidden.
void TorvaneVehicleControlsSwitch::CalltoAircroft() {
    hide(BusAnim);
    hide(WalkingRobotAnim);
    Aircroftcontroller->setLocalPosition(AircroftcontrollerAnim->localPosition() +
                                         tv::Vec3(0, kLandingHeight, 0));
    Aircroftcontroller->setLocalRotation(AircroftcontrollerAnim->localRotation());
    invoke("CalltoAircroftIn", kHalfAnim);
}

void TorvaneVehicleControlsSwitch::CalltoAircroftIn() {
    hide(VehCamera);
    hide(WalkRobotCamera);
    hide(AircroftcontrollerAnim);
    show(Aircroftcamera);
    show(Aircroftcontroller);
    show(RoboWalkUI);
    show(CommonUI);
}

// The shared panel and the stick stay as they are throughout.
void TorvaneVehicleControlsSwitch::SwitchToRobo() {
    if (isRobotOn || transforming()) return;
    isRobotOn = true;
    hide(Bus);
    hide(Mobiledrag);
    hide(Mobile_UI);
    hide(Aircroftcontroller);
    hide(CameraButton);
    hide(Up);
    hide(down);
    if (isHeliOn) {
        isHeliOn = false;
        leaveForm(Aircroftcontroller, AircroftcontrollerAnim, "UfoOut", WalkingRobotAnim);
    } else if (isBusOn) {
        isBusOn = false;
        leaveForm(Bus, BusAnim, "BusOut", WalkingRobotAnim);
    } else {
        return;
    }
    invoke("RobotHalfAnim", kHalfAnim);
}

void TorvaneVehicleControlsSwitch::RobotHalfAnim() {
    show(WalkingRobotAnim);
    playClip(WalkingRobotAnim, "RoboIn");
    invoke("CalltoRobocontrolsIn", kHalfAnim);
}

void TorvaneVehicleControlsSwitch::CalltoRobocontrolsIn() {
    hide(BusAnim);
    hide(AircroftcontrollerAnim);
    hide(VehCamera);
    hide(Aircroftcamera);
    hide(WalkingRobotAnim);
    show(WalkingRobot);
    show(WalkRobotCamera);
    show(CommonUI);
    show(RoboWalkUI);
    placeAt(WalkingRobot, WalkingRobotAnim);
}

// --- weapons ---------------------------------------------------------------------

// The robot's, else the flying craft's, else the bus's. During a sequence
// the flags already name the form being entered.
TorvaneVehicleControlsSwitch::Weapons TorvaneVehicleControlsSwitch::currentWeapons() const {
    if (isRobotOn) return {RobotBulletTransform1, RobotBulletTransform2, RobotMissilepoint};
    if (isHeliOn)
        return {SpaceshipBullettransform1, SpaceshipBullettransform2, SpaceshipMissilepoint};
    return {BusBulletTransform1, BusBulletTransform2, BusMissilepoint};
}

// One bullet from each muzzle: a volley per frame while fire is held.
void TorvaneVehicleControlsSwitch::ShootBtn() {
    Weapons w = currentWeapons();
    launchProjectile(*this, BulletPrefab, *w.muzzle1, kBulletSpeed, kShotLifetime);
    launchProjectile(*this, BulletPrefab, *w.muzzle2, kBulletSpeed, kShotLifetime);
}

// The launch itself does not test the reload: the hidden button does.
void TorvaneVehicleControlsSwitch::Missilebtn() {
    Weapons w = currentWeapons();
    launchProjectile(*this, Missile, *w.missilePoint, kMissileSpeed, kShotLifetime);
    show(missiledummy);
    hide(misiileBtn);
    invoke("MissileDummyimage", kMissileReload);
}

void TorvaneVehicleControlsSwitch::MissileDummyimage() {
    hide(missiledummy);
    show(misiileBtn);
}

void TorvaneVehicleControlsSwitch::shooton() {
    shooting = true;
}

void TorvaneVehicleControlsSwitch::Shootoff() {
    shooting = false;
}

void TorvaneVehicleControlsSwitch::CallFireReset() {
    invoke("ResetMeshFire", kHitEffectReset);
}

// The hit effect goes back to its resting place at the world origin.
void TorvaneVehicleControlsSwitch::ResetMeshFire() {
    log().write("Called in missile");
    find("MeshFireCarHit")->setPosition({0, 0, 0});
}

// --- flight buttons ------------------------------------------------------------------

// Per frame, not per second, and whatever the form: a button still held
// moves the hidden craft too.
void TorvaneVehicleControlsSwitch::climbAndDescend() {
    if (FlightUpMove == 1 && Aircroftcontroller->position().y <= kTopHeight)
        Aircroftcontroller->translate({0, kClimbStep, 0});
    if (FlightDownMove == 1 && Aircroftcontroller->position().y >= kBottomHeight)
        Aircroftcontroller->translate({0, -kClimbStep, 0});
}

void TorvaneVehicleControlsSwitch::FlightUpMoveFunc() {
    FlightUpMove = 1;
}
void TorvaneVehicleControlsSwitch::FlightUpMoveStopFunc() {
    FlightUpMove = 0;
}
void TorvaneVehicleControlsSwitch::FlightDownMoveFunc() {
    FlightDownMove = 1;
}
void TorvaneVehicleControlsSwitch::FlightDownMoveStopFunc() {
    FlightDownMove = 0;
}
// The front, back, right and left buttons only hold their flags: the stick
// already flies the craft forward, back and round.
void TorvaneVehicleControlsSwitch::FlightFrontMoveFunc() {
    FlightFrontMove = 1;
}
void TorvaneVehicleControlsSwitch::FlightFrontMoveStopFunc() {
    FlightFrontMove = 0;
}
void TorvaneVehicleControlsSwitch::FlightBackMoveFunc() {
    FlightBackMove = 1;
}
void TorvaneVehicleControlsSwitch::FlightBackMoveStopFunc() {
    FlightBackMove = 0;
}
void TorvaneVehicleControlsSwitch::FlightRightMoveFunc() {
    FlightRightMove = 1;
}
void TorvaneVehicleControlsSwitch::FlightRightMoveStopFunc() {
    FlightRightMove = 0;
}
void TorvaneVehicleControlsSwitch::FlightLeftMoveFunc() {
    FlightLeftMove = 1;
}
void TorvaneVehicleControlsSwitch::FlightLeftMoveStopFunc() {
    FlightLeftMove = 0;
}
