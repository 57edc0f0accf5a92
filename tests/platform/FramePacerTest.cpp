// The window's frame pacing, on a simulated clock: a loop whose frames
// take part of the period and whose sleeps wake late still runs at the
// frame rate on average; a stall starts a new schedule instead of a burst.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "platform/render/FramePacer.h"

using namespace tv;
using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

namespace {

// Frames of `work` (every other one of `otherWork`, when given), each
// followed by a sleep until the pacer's deadline that wakes `late` after it
// (a sleep never wakes early). Returns how long the frames took.
Clock::duration simulate(double fps, int frames, Clock::duration work, Clock::duration late,
                         Clock::duration otherWork = {}) {
    FramePacer pacer(fps);
    Clock::time_point now{};
    pacer.start(now);
    for (int i = 0; i < frames; ++i) {
        now += i % 2 == 1 && otherWork.count() > 0 ? otherWork : work;
        Clock::time_point wake = pacer.next(now);
        if (wake > now) now = wake + late;
    }
    return now - Clock::time_point{};
}

}  // namespace

TEST(FramePacer, HoldsTheRateThoughSleepsWakeLate) {
    struct Case {
        double fps;
        Clock::duration work, late, otherWork{};
    } cases[] = {
        {60, 10ms, 1500us},  // a desktop's usual oversleep
        {60, 2ms, 3ms},      // a very late wake-up, short frames
        {60, 16ms, 500us},   // frames that fill the period
        {30, 20ms, 2ms},
        // Every other frame overruns its deadline by less than a period:
        // the short frame after it makes the time up.
        {60, 20ms, 0ms, 5ms},
        {60, 25ms, 1ms, 4ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.fps << " fps, work " << c.work.count() << " late " << c.late.count());
        double seconds = std::chrono::duration<double>(
                             simulate(c.fps, int(c.fps * 10), c.work, c.late, c.otherWork))
                             .count();
        // Ten seconds of frames take ten seconds, give or take one frame.
        EXPECT_NEAR(seconds, 10.0, 1.0 / c.fps);
    }
}

TEST(FramePacer, AStallRestartsTheScheduleWithoutABurst) {
    FramePacer pacer(60);
    Clock::time_point now{};
    pacer.start(now);
    for (int i = 0; i < 10; ++i) {
        now += 5ms;
        now = std::max(now, pacer.next(now));
    }
    now += 500ms;  // a frame that took half a second
    Clock::time_point wake = pacer.next(now);
    EXPECT_LE(wake, now);  // the late frame is followed at once...
    now += 5ms;
    // ...and then the frames come a period apart again, not back to back.
    Clock::time_point after = pacer.next(now);
    EXPECT_GE(after - wake, pacer.period());
    EXPECT_GT(after, now);
}

TEST(FramePacer, AFrameThatRunsLateIsMadeUpByTheNextWait) {
    FramePacer pacer(50);  // 20 ms
    Clock::time_point now{};
    pacer.start(now);
    now += 5ms;
    EXPECT_EQ(pacer.next(now) - Clock::time_point{}, 20ms);
    now = Clock::time_point{} + 26ms;  // woke 6 ms late, then worked
    // The next frame is still due at 40 ms, not at 26 + 20.
    EXPECT_EQ(pacer.next(now) - Clock::time_point{}, 40ms);
}
