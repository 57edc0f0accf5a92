// The Skelvane enemy vehicle: shuttles between two end points, a fixed time
// per trip, facing heading 0 on the way from pointA to pointB and 180 on
// the way back.
#pragma once

#include "enemies/ShuttleMover.h"

struct SkelvaneShuttle {
    static constexpr ShuttleHeadings kHeadings{.afterAToB = 180, .afterBToA = 0};
};
using VehicleMoveSkelvane = ShuttleMover<SkelvaneShuttle>;
