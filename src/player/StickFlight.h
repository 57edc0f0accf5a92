// Flying by the on-screen stick: "Vertical" flies the object along its own
// forward axis, "Horizontal" turns it about its own vertical axis.
#pragma once

#include "platform/Component.h"

void flyByStick(const tv::Component& by, float speed, float rotationSpeed);
