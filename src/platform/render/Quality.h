// Graphics quality: what each level draws, and the governor that picks the
// level a run draws at.
//
// Levels: low (no shadow, clouds of one octave, two waves on the sea, the
// 3D view drawn at three quarters of the render resolution and scaled up,
// the UI still sharp at the window's pixels), medium (a 1024 shadow map with one filtered tap,
// clouds of two octaves, three waves), high (a 2048 shadow map over a wider area with four filtered
// taps, clouds of three octaves, four waves). Every level draws the same materials, fog, sun and
// sky gradient, so low looks plain, not broken.
//
// The game asks for a level through Screen::requestedQuality (0: choose
// automatically). Chosen automatically, the first `kMeasureFrames` frames
// whose 3D view is like play (at least `kPlayLikeModels` models drawn: a
// level's streets, not a menu's few dozen models, which would pick a level
// the play cannot hold) run at medium and their median busy time picks the
// level: above 70 % of the frame's period low, below 30 % high, else
// medium. After that, when more than a quarter of `kWindow` frames in a
// row run late (busy longer than the period), the level drops by one and
// the count starts again; an automatic level never rises again in a run,
// so it cannot swing back and forth. A level the player chose is kept.
#pragma once

#include <vector>

namespace tv {

enum class Quality { Low = 1, Medium = 2, High = 3 };

struct QualitySettings {
    int shadowSize;          // texels a side; 0: no shadow
    float shadowHalfExtent;  // world units from the centre to a side of the shadowed area
    int shadowTaps;          // filtered taps per lookup
    int cloudOctaves;        // noise lookups per cloud pixel; 0: no clouds
    int waves;               // wave trains on the water
    float viewScale;         // the 3D view's pixels per render-resolution pixel, each way
};

const QualitySettings& settingsOf(Quality q);
const char* nameOf(Quality q);  // "low", "medium", "high"

class QualityGovernor {
  public:
    static constexpr int kMeasureFrames = 30;
    static constexpr int kWindow = 120;
    static constexpr int kPlayLikeModels = 250;

    // 0: automatic; 1 to 3 a fixed level (anything else reads as automatic).
    void request(int requested);
    // After a frame: its busy time and the frame's period in seconds, and
    // how many models its 3D view drew (0: none); only frames like play
    // are measured and counted late.
    void frame(double busy, double period, int modelsDrawn);
    Quality level() const { return level_; }
    bool measuring() const { return requested_ == 0 && !chosen_; }

  private:
    int requested_ = -1;
    bool chosen_ = false;
    Quality level_ = Quality::Medium;
    std::vector<double> samples_;
    int windowFrames_ = 0, lateFrames_ = 0;
};

}  // namespace tv
