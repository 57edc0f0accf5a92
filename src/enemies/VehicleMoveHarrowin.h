// The Harrowin enemy's five-waypoint loop: the same drive as VehicleMove,
// but its last corner sets heading 0, and each arrival is logged as
// "destination N reached".
#pragma once

#include "enemies/WaypointLoop.h"

struct HarrowinLoop {
    static constexpr WaypointArrival kArrivals[5] = {
        {ArrivalTurn::by(90), "destination 1 reached"},
        {ArrivalTurn::by(90), "destination 2 reached"},
        {ArrivalTurn::by(90), "destination 3 reached"},
        {ArrivalTurn::none(), "destination 4 reached"},
        {ArrivalTurn::heading(0), "destination 5 reached"},
    };
};
using VehicleMoveHarrowin = WaypointLoop<HarrowinLoop>;
