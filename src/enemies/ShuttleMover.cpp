#include "enemies/ShuttleMover.h"

#include <glm/geometric.hpp>

#include "platform/core/Log.h"

void startShuttle(const ShuttleFields& s) {
    s.startTime = s.mover.time();
    s.journeyLength = glm::distance(s.pointA->position(), s.pointB->position());
    if (s.journeyLength == 0)
        s.mover.log().write(s.mover.object().path() +
                            ": pointA and pointB are at the same place, holding on pointA");
}

void runShuttle(const ShuttleFields& s, ShuttleHeadings headings) {
    tv::Object& self = s.mover.object();
    if (s.journeyLength == 0) {
        self.setPosition(s.pointA->position());
        return;
    }
    // A scene's objects start when it loads, before its first frame moves
    // the clock on: the first trip is timed from the first frame, so that
    // it shows the mover on its starting end there, as for a mover that
    // comes to life during a frame.
    if (s.firstFrame) {
        s.firstFrame = false;
        s.startTime = s.mover.time();
    }

    float t = ((s.mover.time() - s.startTime) * s.speed) / s.journeyLength;
    tv::Vec3 from = s.reverseMove ? s.pointB->position() : s.pointA->position();
    tv::Vec3 to = s.reverseMove ? s.pointA->position() : s.pointB->position();
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    self.setPosition(from + (to - from) * t);

    // An end counts only on exact equality, whichever way the trip runs.
    tv::Vec3 at = self.position();
    if (at != s.pointB->position() && at != s.pointA->position()) return;
    // The heading first: a missing model holds the mover on this end.
    s.Ship->setEulerAngles({0, s.reverseMove ? headings.afterBToA : headings.afterAToB, 0});
    s.reverseMove = !s.reverseMove;
    s.startTime = s.mover.time();
}
