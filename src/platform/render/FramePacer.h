// Paces a loop at a fixed frame rate on an accumulating deadline: frame k
// is due at start + k periods, so a wake-up that comes late shortens the
// next wait instead of pushing every later frame back (a sleep of one
// period per frame loses a frame each time the sleep overshoots). A loop
// that falls more than a period behind starts a new schedule from now
// rather than running a burst of frames to catch up.
#pragma once

#include <chrono>

namespace tv {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(double fps)
        : period_(std::chrono::duration_cast<Clock::duration>(
              std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60)))) {}

    void start(Clock::time_point now) { due_ = now + period_; }
    // After a frame that ended at `now`: when the next frame is due (which
    // may be `now` or earlier: then it starts at once).
    Clock::time_point next(Clock::time_point now) {
        if (now > due_ + period_) due_ = now;
        Clock::time_point wake = due_;
        due_ += period_;
        return wake;
    }
    Clock::duration period() const { return period_; }

  private:
    Clock::duration period_;
    Clock::time_point due_{};
};

}  // namespace tv
