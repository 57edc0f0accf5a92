// An enemy vehicle that drives an endless loop through five waypoints at a
// constant speed. Its model never follows the direction of travel: on each
// arrival it is turned right by 90 degrees (waypoints 1 to 3), left alone
// (4) or set to heading -180 (5), so routes are laid out as clockwise
// rectangles with waypoint 4 on the straight between 3 and 5.
#pragma once

#include "enemies/WaypointLoop.h"

struct VehicleLoop {
    static constexpr WaypointArrival kArrivals[5] = {
        {ArrivalTurn::by(90)},  // waypoints 1 to 3: right-angle corners
        {ArrivalTurn::by(90)},
        {ArrivalTurn::by(90)},
        {ArrivalTurn::none()},  // 4 lies on a straight
        // The lap's last corner resets the heading, dropping any drift of the turns.
        {ArrivalTurn::heading(-180)},
    };
};
using VehicleMove = WaypointLoop<VehicleLoop>;
