/*
 * Keeps the settings table and the governor's counting: frame first gathers busy times for a
 * median, then counts late frames to lower the level, and a changed request starts this over.
 */
#include "platform/render/Quality.h"

#include <algorithm>

namespace tv {

namespace {

const QualitySettings kSettings[] = {
    {0, 0, 0, 1, 2, 0.75f},
    {1024, 90, 1, 2, 3, 1},
    {2048, 120, 4, 3, 4, 1},
};

}  // namespace

const QualitySettings& settingsOf(Quality q) {
    // Values outside 1 to 3 take the nearest level, so the index stays within the table.
    return kSettings[std::clamp(static_cast<int>(q), 1, 3) - 1];
}

const char* nameOf(Quality q) {
    switch (q) {
        case Quality::Low:
            return "low";
        case Quality::High:
            return "high";
        default:
            return "medium";
    }
}

void QualityGovernor::request(int requested) {
    if (requested < 0 || requested > 3) requested = 0;
    // Repeating a request must not restart the measurement. requested_ begins at -1, so even a
    // first request of 0 gets through.
    if (requested == requested_) return;
    requested_ = requested;
    samples_.clear();
    windowFrames_ = lateFrames_ = 0;
    chosen_ = requested != 0;
    level_ = requested != 0 ? static_cast<Quality>(requested) : Quality::Medium;
}

void QualityGovernor::frame(double busy, double period, int modelsDrawn) {
    if (requested_ != 0 || modelsDrawn < kPlayLikeModels || !(period > 0)) return;
    if (!chosen_) {
        samples_.push_back(busy);
        if (static_cast<int>(samples_.size()) < kMeasureFrames) return;
        // Index 15 of 30 sorted samples; a few slow frames hardly move it.
        auto mid = samples_.begin() + kMeasureFrames / 2;
        std::nth_element(samples_.begin(), mid, samples_.end());
        const double share = *mid / period;
        level_ = share > 0.7 ? Quality::Low : share < 0.3 ? Quality::High : Quality::Medium;
        chosen_ = true;
        samples_.clear();
        return;
    }
    ++windowFrames_;
    if (busy > period) ++lateFrames_;
    // The 31st late frame (31 x 4 = 124 > 120) lowers the level at once, before the window is
    // full.
    if (lateFrames_ * 4 > kWindow && level_ != Quality::Low) {
        level_ = static_cast<Quality>(static_cast<int>(level_) - 1);
        windowFrames_ = lateFrames_ = 0;
    } else if (windowFrames_ >= kWindow) {
        windowFrames_ = lateFrames_ = 0;
    }
}

}  // namespace tv
