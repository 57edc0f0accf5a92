// The browser's audio device: Web Audio, fed by a Mixer. The page's
// first tap resumes the audio context (browsers keep it suspended until a
// gesture); from then on pump(), called once a frame, mixes what is needed
// to keep about a tenth of a second queued (more when the page's frames
// come further apart, up to half a second) and schedules it back to back.
// While the page is hidden no frames run, so nothing is queued and the
// sound stops with the game.
#pragma once

#include <vector>

namespace tv {

class Mixer;

class WebAudio {
  public:
    // Plays what `mixer` mixes (load it first); false when the browser has
    // no Web Audio.
    bool open(Mixer& mixer);
    void pump();

  private:
    Mixer* mixer_ = nullptr;
    std::vector<float> block_;
};

}  // namespace tv
