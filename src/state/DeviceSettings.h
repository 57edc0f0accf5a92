// A phone player's settings, kept under keys of their own ("ControlSize",
// "LeftHanded", "LookSensitivity", "Vibration"), and what they change: the
// size of the on-screen controls (normal, large, largest), controls
// mirrored for the left hand, how far a drag or a gamepad's right stick
// turns the view, and whether the game vibrates. Vibration is its own
// switch, not the sound's: a player who plays muted on a bus still feels
// the hits.
//
// `DeviceSettings` applies them when its scene starts (every screen that
// plays or shows them carries one); the settings screen's buttons change
// one, store it and apply them at once. Out-of-range stored values read as
// the nearest allowed one.
#pragma once

#include <string>

#include "platform/core/Component.h"

class DeviceSettings : public tv::Component {
  public:
    static void describe(tv::Schema<DeviceSettings>& s);
    void awake() override;

    // The settings screen's buttons.
    void CycleControlSize();
    void ToggleLeftHanded();
    void CycleLookSensitivity();
    void ToggleVibration();

    // Labels that name each setting's state; any may be left unset.
    tv::ObjectRef controlSizeText;
    tv::ObjectRef handText;
    tv::ObjectRef lookText;
    tv::ObjectRef vibrationText;

    // How far the view turns, times the drag (and a gamepad's right stick,
    // "Look X"): 1 at 100 %.
    static float LookScale;
    static constexpr float kStickTurn = 150;  // degrees a second at full right stick

    static constexpr float kControlScales[] = {1.0f, 1.15f, 1.3f};
    static constexpr int kLookSteps[] = {50, 75, 100, 150, 200};

    // Reads the keys and applies them to the screen, the vibration and the
    // view's turning.
    static void apply(tv::Component& by);

  private:
    void show();
};
