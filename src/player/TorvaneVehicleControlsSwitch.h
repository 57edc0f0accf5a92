// The player's transformation controller: switches the player between the
// robot on foot, the bus and the flying craft in timed sequences of
// animated doubles, fires the current form's guns and missile, and runs the
// flying craft's climb and descend buttons.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "player/AimAssist.h"

class TorvaneVehicleControlsSwitch : public tv::Component {
  public:
    static void describe(tv::Schema<TorvaneVehicleControlsSwitch>& s);

    // The controller of the running level; the last one to come to life wins.
    static tv::Ref<TorvaneVehicleControlsSwitch> Instance;

    tv::ObjectRef Mobile_UI;
    tv::ObjectRef CommonUI;
    tv::ObjectRef Up;
    tv::ObjectRef down;
    tv::ObjectRef RoboWalkUI;
    tv::ObjectRef Mobiledrag;
    tv::ObjectRef Bus;
    tv::ObjectRef BusAnim;
    tv::ObjectRef VehCamera;
    tv::ObjectRef Aircroftcamera;
    tv::ObjectRef WalkingRobot;
    tv::ObjectRef WalkingRobotAnim;
    tv::ObjectRef WalkRobotCamera;
    tv::ObjectRef CameraButton;
    tv::ObjectRef misiileBtn;
    tv::ObjectRef missiledummy;
    tv::TemplateRef BulletPrefab;
    tv::TemplateRef Missile;
    tv::ObjectRef BusBulletTransform1;
    tv::ObjectRef BusBulletTransform2;
    tv::ObjectRef SpaceshipBullettransform1;
    tv::ObjectRef SpaceshipBullettransform2;
    tv::ObjectRef RobotBulletTransform1;
    tv::ObjectRef RobotBulletTransform2;
    tv::ObjectRef RobotMissilepoint;
    tv::ObjectRef BusMissilepoint;
    tv::ObjectRef SpaceshipMissilepoint;

  private:
    bool isHeliOn = false;
    bool isRobotOn = false;
    bool isBusOn = false;

  public:
    tv::ObjectRef Aircroftcontroller;
    tv::ObjectRef AircroftcontrollerAnim;

  private:
    int FlightFrontMove = 0;
    int FlightBackMove = 0;
    int FlightRightMove = 0;
    int FlightLeftMove = 0;
    int FlightUpMove = 0;
    int FlightDownMove = 0;
    bool shooting = false;

  public:
    // The form flags as they stand: exactly one is true once the level is
    // set up, naming the form shown or being entered.
    struct FormFlags {
        bool flight, robot, bus;
    };
    FormFlags formFlags() const { return {isHeliOn, isRobotOn, isBusOn}; }

    // Where the shown form's guns fire from and which way, and the enemy
    // point the aim assist has them fire at this frame (none: straight
    // along the line, and none while no form is shown).
    std::optional<GunLine> gunLine() const { return gunLine_; }
    std::optional<tv::Vec3> aimPoint() const { return aimPoint_; }

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Form buttons.
    void BusBtn();
    void Spaceshipbtn();
    void SwitchToRobo();

    // Weapons.
    void Missilebtn();
    void ShootBtn();
    void shooton();
    void Shootoff();
    // Called by the player missile after it has moved the hit effect.
    void CallFireReset();

    // Steps of the transformation sequences and the weapons, run by name.
    void HalfAnim();
    void CalltoBusnewControls();
    void CalltoBusnew();
    void AircroftHalfAnim();
    void CalltoAircroft();
    void CalltoAircroftIn();
    void RobotHalfAnim();
    void CalltoRobocontrolsIn();
    void MissileDummyimage();
    void ResetMeshFire();
    void RunQueuedForm();  // a press made during the last sequence

    static constexpr float kHalfAnim = 0.5f;       // between two steps of a sequence
    static constexpr float kLandingHeight = 3.0f;  // the bus and the craft land above their model
    static constexpr float kClimbStep = 0.2f;      // per frame
    static constexpr float kTopHeight = 150.0f;
    static constexpr float kBottomHeight = 5.0f;
    static constexpr float kBulletSpeed = -100.0f;  // bullets leave backwards out of the muzzle
    static constexpr float kMissileSpeed = 100.0f;
    static constexpr float kShotLifetime = 2.0f;
    static constexpr float kMissileReload = 5.0f;
    static constexpr float kHitEffectReset = 1.5f;
    static constexpr float kQueuedPress = 0.1f;  // after a sequence, before the press made in it
    static constexpr float kMidAir = 1.0f;       // above the ground: a bus or robot made here drops
    static constexpr float kGroundSearch = 400.0f;  // how far below the ground is looked for

  private:
    enum class Form { Robot, Bus, Flight };
    // Where a form object lands at the end of its sequence: on its model's
    // world pose, or on its local pose (the flying craft and its model share
    // a parent).
    enum class Pose { World, Local };
    // What belongs to one form, as this controller's fields name it.
    struct FormParts {
        bool& flag;
        tv::ObjectRef object;  // the form itself
        tv::ObjectRef model;   // its animated double, shown while it transforms
        tv::ObjectRef muzzle1, muzzle2, missilePoint;
        const char* leavingClip;
        const char* enteringClip;
        Pose landing;
        float landingHeight;
    };
    FormParts parts(Form form);

    bool transforming() const;
    // A form button pressed while a sequence runs is remembered (the last
    // one wins) and pressed for the player once the sequence has ended.
    bool queueIfTransforming(Form form);
    void runQueuedForm();
    // A bus or robot made in mid-air unfolds on the ground below it.
    void groundModel(Form target);
    std::optional<Form> leaveCurrentFormFor(Form target);
    void bringInModel(Form target, const char* nextStep);
    void land(Form target);
    FormParts currentForm();
    void climbAndDescend();

    void aimGuns();

    std::optional<Form> queuedForm;
    AimAssist aimAssist_;
    std::optional<GunLine> gunLine_;
    std::optional<tv::Vec3> aimPoint_;
};
