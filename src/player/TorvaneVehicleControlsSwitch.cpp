#include "player/TorvaneVehicleControlsSwitch.h"

#include <initializer_list>

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/scene/ClipPlayer.h"
#include "platform/sound/Audio.h"
#include "platform/store/Store.h"
#include "player/PlayerProjectile.h"
#include "state/Keys.h"
#include "state/SoundNames.h"
#include "state/SoundSwitch.h"

tv::Ref<TorvaneVehicleControlsSwitch> TorvaneVehicleControlsSwitch::Instance;

namespace {

void show(std::initializer_list<tv::ObjectRef> objects) {
    for (const tv::ObjectRef& o : objects) o->setActive(true);
}
void hide(std::initializer_list<tv::ObjectRef> objects) {
    for (const tv::ObjectRef& o : objects) o->setActive(false);
}
// Place A at B: B's world position, then its world rotation.
void placeAt(tv::ObjectRef a, tv::ObjectRef b) {
    a->setPosition(b->position());
    a->setRotation(b->rotation());
}
void playClip(tv::ObjectRef model, const char* clip) {
    model->require<tv::ClipPlayer>().play(clip);
}

// The steps of the three transformation sequences, in the order they run.
constexpr const char* kSequenceSteps[] = {
    "HalfAnim",       "CalltoBusnewControls", "CalltoBusnew",  "AircroftHalfAnim",
    "CalltoAircroft", "CalltoAircroftIn",     "RobotHalfAnim", "CalltoRobocontrolsIn",
};

// The six flight buttons: a press sets the button's flag to 1, a release to 0.
struct FlightButton {
    const char* press;
    const char* release;
    int TorvaneVehicleControlsSwitch::*held;
};

}  // namespace

// What belongs to each form: its flag, object, model, muzzles and missile
// point, its two clips, and where it lands. The cameras are switched in each
// sequence's last step, in that step's own order.
TorvaneVehicleControlsSwitch::FormParts TorvaneVehicleControlsSwitch::parts(Form form) {
    // clang-format off
    switch (form) {
        case Form::Robot:
            return {isRobotOn, WalkingRobot, WalkingRobotAnim,
                    RobotBulletTransform1, RobotBulletTransform2, RobotMissilepoint,
                    "RoboOut", "RoboIn", Pose::World, 0};
        case Form::Bus:
            return {isBusOn, Bus, BusAnim,
                    BusBulletTransform1, BusBulletTransform2, BusMissilepoint,
                    "BusOut", "BusIn", Pose::World, kLandingHeight};
        case Form::Flight:
            return {isHeliOn, Aircroftcontroller, AircroftcontrollerAnim,
                    SpaceshipBullettransform1, SpaceshipBullettransform2, SpaceshipMissilepoint,
                    "UfoOut", "UfoIn", Pose::Local, kLandingHeight};
    }
    // clang-format on
    return parts(Form::Robot);
}

void TorvaneVehicleControlsSwitch::describe(tv::Schema<TorvaneVehicleControlsSwitch>& s) {
    using C = TorvaneVehicleControlsSwitch;
    s.classWide(&C::Instance, {});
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
        .op("CallFireReset", &C::CallFireReset);
    const FlightButton flightButtons[] = {
        {"FlightUpMoveFunc", "FlightUpMoveStopFunc", &C::FlightUpMove},
        {"FlightDownMoveFunc", "FlightDownMoveStopFunc", &C::FlightDownMove},
        {"FlightFrontMoveFunc", "FlightFrontMoveStopFunc", &C::FlightFrontMove},
        {"FlightBackMoveFunc", "FlightBackMoveStopFunc", &C::FlightBackMove},
        {"FlightRightMoveFunc", "FlightRightMoveStopFunc", &C::FlightRightMove},
        {"FlightLeftMoveFunc", "FlightLeftMoveStopFunc", &C::FlightLeftMove},
    };
    for (const FlightButton& b : flightButtons) {
        s.opFn(b.press, [held = b.held](C& c) { c.*held = 1; });
        s.opFn(b.release, [held = b.held](C& c) { c.*held = 0; });
    }
    s.op("HalfAnim", &C::HalfAnim)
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
    show({WalkingRobot});
    hide({Mobiledrag, Mobile_UI});
    show({RoboWalkUI, CommonUI});
    hide({Up, down, Aircroftcontroller, Aircroftcamera, Bus, VehCamera});
    isRobotOn = true;
}

void TorvaneVehicleControlsSwitch::onDestroy() {
    // The missile must never reach a controller that is gone.
    if (!Instance.alive() || Instance.tryGet() == this) Instance = {};
}

void TorvaneVehicleControlsSwitch::update() {
    climbAndDescend();
    // A volley per frame of game time: none while paused, whatever is held.
    if (shooting && deltaTime() > 0) ShootBtn();
}

// --- transformations ---------------------------------------------------------------
//
// Each sequence: at the press the form objects go, the panels change and
// the left form's model folds away where it stood; half a second later the
// entering form's model unfolds on the same spot; then the models go, and
// the new form, its camera and its panels come in where its model stood.

// A sequence is running while one of its steps is still to come. A form
// button pressed meanwhile is ignored, so two sequences never interleave
// and two forms are never shown at once.
bool TorvaneVehicleControlsSwitch::transforming() const {
    for (const char* step : kSequenceSteps)
        if (isInvoking(step)) return true;
    return false;
}

// The form being left is the one whose flag is still set, looked for as
// the flying craft, the bus, the robot; its flag is cleared. Its model
// folds away where the form stood, and the entering form's model is put on
// the same spot for its turn. None is left before the level's set-up.
std::optional<TorvaneVehicleControlsSwitch::Form> TorvaneVehicleControlsSwitch::leaveCurrentFormFor(
    Form target) {
    for (Form form : {Form::Flight, Form::Bus, Form::Robot}) {
        FormParts from = parts(form);
        if (form == target || !from.flag) continue;
        from.flag = false;
        placeAt(from.model, from.object);
        show({from.model});
        placeAt(parts(target).model, from.model);
        playClip(from.model, from.leavingClip);
        audio().play(sounds::Whoosh);
        return form;
    }
    return std::nullopt;
}

// Half way: the entering form's model unfolds.
void TorvaneVehicleControlsSwitch::bringInModel(Form target, const char* nextStep) {
    FormParts to = parts(target);
    show({to.model});
    playClip(to.model, to.enteringClip);
    invoke(nextStep, kHalfAnim);
}

// The new form takes its model's pose, raised by its landing height along
// the vertical of the pose's frame.
void TorvaneVehicleControlsSwitch::land(Form target) {
    FormParts to = parts(target);
    tv::Vec3 raise(0, to.landingHeight, 0);
    if (to.landing == Pose::Local) {
        to.object->setLocalPosition(to.model->localPosition() + raise);
        to.object->setLocalRotation(to.model->localRotation());
    } else {
        to.object->setPosition(to.model->position() + raise);
        to.object->setRotation(to.model->rotation());
    }
}

void TorvaneVehicleControlsSwitch::BusBtn() {
    if (isBusOn || transforming()) return;
    isBusOn = true;
    hide({Aircroftcontroller, WalkingRobot, Up, down, RoboWalkUI, CommonUI});
    log().write("Busbuttion....");
    log().write("Bus Heare");
    if (!leaveCurrentFormFor(Form::Bus)) return;
    invoke("HalfAnim", kHalfAnim);
}

void TorvaneVehicleControlsSwitch::HalfAnim() {
    bringInModel(Form::Bus, "CalltoBusnewControls");
}

void TorvaneVehicleControlsSwitch::CalltoBusnewControls() {
    hide({WalkingRobotAnim, AircroftcontrollerAnim});
    invoke("CalltoBusnew", kHalfAnim);
}

void TorvaneVehicleControlsSwitch::CalltoBusnew() {
    hide({BusAnim});
    show({Bus});
    hide({WalkRobotCamera});
    show({VehCamera});
    hide({Aircroftcamera});
    land(Form::Bus);
    show({Mobiledrag, Mobile_UI, CommonUI, CameraButton});
}

void TorvaneVehicleControlsSwitch::Spaceshipbtn() {
    if (isHeliOn || transforming()) return;
    hide({Bus, Mobiledrag, Mobile_UI, WalkingRobot});
    show({Up, down});
    hide({CommonUI, CameraButton, RoboWalkUI});
    log().write("called here");
    isHeliOn = true;
    std::optional<Form> left = leaveCurrentFormFor(Form::Flight);
    if (!left) return;
    if (*left == Form::Bus) log().write(" Bus outcalled here");
    invoke("AircroftHalfAnim", kHalfAnim);
}

void TorvaneVehicleControlsSwitch::AircroftHalfAnim() {
    bringInModel(Form::Flight, "CalltoAircroft");
}

// The craft lands while it is still hidden.
void TorvaneVehicleControlsSwitch::CalltoAircroft() {
    hide({BusAnim, WalkingRobotAnim});
    land(Form::Flight);
    invoke("CalltoAircroftIn", kHalfAnim);
}

void TorvaneVehicleControlsSwitch::CalltoAircroftIn() {
    hide({VehCamera, WalkRobotCamera, AircroftcontrollerAnim});
    show({Aircroftcamera, Aircroftcontroller, RoboWalkUI, CommonUI});
}

// The shared panel and the stick stay as they are throughout.
void TorvaneVehicleControlsSwitch::SwitchToRobo() {
    if (isRobotOn || transforming()) return;
    isRobotOn = true;
    hide({Bus, Mobiledrag, Mobile_UI, Aircroftcontroller, CameraButton, Up, down});
    if (!leaveCurrentFormFor(Form::Robot)) return;
    invoke("RobotHalfAnim", kHalfAnim);
}

void TorvaneVehicleControlsSwitch::RobotHalfAnim() {
    bringInModel(Form::Robot, "CalltoRobocontrolsIn");
}

void TorvaneVehicleControlsSwitch::CalltoRobocontrolsIn() {
    hide({BusAnim, AircroftcontrollerAnim, VehCamera, Aircroftcamera, WalkingRobotAnim});
    show({WalkingRobot, WalkRobotCamera, CommonUI, RoboWalkUI});
    land(Form::Robot);
}

// --- weapons ---------------------------------------------------------------------

// The robot's, else the flying craft's, else the bus's. During a sequence
// the flags already name the form being entered.
TorvaneVehicleControlsSwitch::FormParts TorvaneVehicleControlsSwitch::currentForm() {
    return parts(isRobotOn ? Form::Robot : isHeliOn ? Form::Flight : Form::Bus);
}

// One bullet from each muzzle: a volley per frame while fire is held.
void TorvaneVehicleControlsSwitch::ShootBtn() {
    FormParts form = currentForm();
    launchProjectile(*this, BulletPrefab, *form.muzzle1, kBulletSpeed, kShotLifetime);
    launchProjectile(*this, BulletPrefab, *form.muzzle2, kBulletSpeed, kShotLifetime);
    audio().play(sounds::Gun);
}

// The launch itself does not test the reload: the hidden button does.
void TorvaneVehicleControlsSwitch::Missilebtn() {
    launchProjectile(*this, Missile, *currentForm().missilePoint, kMissileSpeed, kShotLifetime);
    audio().play(sounds::Missile);
    show({missiledummy});
    hide({misiileBtn});
    invoke("MissileDummyimage", kMissileReload);
}

void TorvaneVehicleControlsSwitch::MissileDummyimage() {
    hide({missiledummy});
    show({misiileBtn});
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
// moves the hidden craft too. The front, back, right and left buttons only
// hold their flags: the stick already flies the craft forward, back and
// round.
void TorvaneVehicleControlsSwitch::climbAndDescend() {
    if (FlightUpMove == 1 && Aircroftcontroller->position().y <= kTopHeight)
        Aircroftcontroller->translate({0, kClimbStep, 0});
    if (FlightDownMove == 1 && Aircroftcontroller->position().y >= kBottomHeight)
        Aircroftcontroller->translate({0, -kClimbStep, 0});
}
