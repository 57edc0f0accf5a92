// A flying craft that shuttles between two end points, a fixed time per
// trip, facing heading 180 on the way from pointA to pointB and 0 on the
// way back.
#pragma once

#include "enemies/ShuttleMover.h"

struct Ufo180Shuttle {
    static constexpr ShuttleHeadings kHeadings{.afterAToB = 0, .afterBToA = 180};
};
using Ufo180Move = ShuttleMover<Ufo180Shuttle>;
