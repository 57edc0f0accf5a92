// The form panel of the HUD: the button of the form the player is in (or
// is turning into) shows its mark, the others do not; and controls that
// only work on foot (the jump button, the drag-to-look area) show only
// while the robot itself is out.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class FormButtons : public tv::Component {
  public:
    static void describe(tv::Schema<FormButtons>& s);
    void update() override;

    tv::ObjectRef RobotMark;   // shown on the robot button while in the robot form
    tv::ObjectRef BusMark;     // on the bus button
    tv::ObjectRef FlightMark;  // on the flight button
    tv::ObjectRef WalkingRobot;
    std::vector<tv::ObjectRef> RobotOnly;  // shown only while WalkingRobot is
};
