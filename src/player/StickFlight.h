// Flying by the on-screen stick: "Vertical" flies the object along its own
// forward axis, "Horizontal" turns it about its own vertical axis. A body
// with physics keeps kFlightClearance from scenery ahead, gliding along a
// wall it is flown at.
#pragma once

#include "platform/core/Component.h"

inline constexpr float kFlightClearance = 4.0f;  // about half the craft's span

void flyByStick(const tv::Component& by, float speed, float rotationSpeed);
