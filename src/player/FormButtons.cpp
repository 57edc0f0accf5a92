/*
 * Polls the current form each update and shows or hides HUD objects to match, calling setActive
 * only on a change.
 */
#include "player/FormButtons.h"

#include "platform/content/Schema.h"
#include "player/TorvaneVehicleControlsSwitch.h"

void FormButtons::describe(tv::Schema<FormButtons>& s) {
    s.field("RobotMark", &FormButtons::RobotMark)
        .field("BusMark", &FormButtons::BusMark)
        .field("FlightMark", &FormButtons::FlightMark)
        .field("WalkingRobot", &FormButtons::WalkingRobot)
        .field("RobotOnly", &FormButtons::RobotOnly);
}

void FormButtons::update() {
    auto* controls = TorvaneVehicleControlsSwitch::Instance.tryGet();
    // Without the switch the marks stay as they were, while the on-foot controls still update.
    if (controls) {
        auto flags = controls->formFlags();
        auto mark = [](tv::ObjectRef& o, bool on) {
            if (o->activeSelf() != on) o->setActive(on);
        };
        mark(RobotMark, flags.robot);
        mark(BusMark, flags.bus);
        mark(FlightMark, flags.flight);
    }
    // Checks the hierarchy, so a robot hidden by its parent counts as put away.
    bool onFoot = WalkingRobot->activeInHierarchy();
    for (tv::ObjectRef& o : RobotOnly)
        if (o->activeSelf() != onFoot) o->setActive(onFoot);
}
