// Holds the kill-count path's completion while it waits. The target that
// scheduled it is removed 0.2 s after the kill, and its deferred calls go
// with it, so the completion waits on an object of its own, which lives
// until the scene changes.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

class KillCountFinish : public tv::Component {
  public:
    static void describe(tv::Schema<KillCountFinish>& s);

    // Makes a holder in the running scene and schedules its LevelComplete.
    static void schedule(const tv::Component& from, float delay);

    void LevelComplete();

    // The kills still to make after one more: one less, but never below the
    // smallest number a key holds (a damaged or hand-set key stays there).
    static int oneKillLess(int left) { return left > INT32_MIN ? left - 1 : left; }

    static constexpr const char* kObjectName = "KillCountFinish";
};
